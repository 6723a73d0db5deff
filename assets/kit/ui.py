"""Themed scene components. Each returns a `Node`, and passes further keywords on to it.

(x, y) is a component's centre, except for `screen`, `dim`, `page` and `row`, which stand on their bottom
left corner. Children are always placed from their parent's bottom left corner.
"""

from kit import art, nodes, typeface
from kit.art.surfaces import SCREEN_HEIGHT as HEIGHT
from kit.art.surfaces import SCREEN_WIDTH as WIDTH
from kit.palette import BLACK, GOLD, MUTED, NIGHT_DEEP, TEXT, TONES, WHITE, alpha

CENTRE_X, CENTRE_Y = WIDTH // 2, HEIGHT // 2
PAGE_BAR_HEIGHT = 76
PAGE_BAR_INSET = 48  # from either end of a page's title bar to the centre of its button
SHADOW = {"color": NIGHT_DEEP, "x": 0, "y": -1.5}

_ANCHORS = {"left": (0, 0.5), "center": (0.5, 0.5), "right": (1, 0.5)}
_STRETCHED_WIDTH = 96  # of the pictures that stretch sideways


def screen(*children, name="Layer", **keys):
    """The root of a full-screen scene."""
    return nodes.node(name, 0, 0, WIDTH, HEIGHT, **keys).add(children)


def backdrop(name="Background", **keys):
    """The opaque night-blue background; it swallows touches."""
    return nodes.image(name, art.backdrop(), CENTRE_X, CENTRE_Y, **{"touch": True} | keys)


def dim(name="Dim", strength=0.6, **keys):
    """Darkens the whole screen and swallows touches."""
    return nodes.panel(name, 0, 0, WIDTH, HEIGHT, **{"fill": alpha(BLACK, strength), "touch": True} | keys)


def text(name, content, x, y, size=22, color=TEXT, align="center", width=None, **keys):
    """One line, whose left end, centre or right end is at x. Given a width, it shrinks to fit."""
    defaults = {"anchor": _ANCHORS[align], "valign": "center", "fit": True if width else None}
    return nodes.label(name, content, x, y, size, color=color, align=align, width=width, **defaults | keys)


def body(name, content, x, y, width, height=None, size=24, align="center", **keys):
    """Running text that wraps inside a box."""
    defaults = {"color": TEXT, "valign": "center" if align == "center" else "top"}
    return nodes.label(name, content, x, y, size, width=width, height=height, align=align, **defaults | keys)


def heading(name, content, x, y, size=28, **keys):
    return text(name, content, x, y, size, **{"color": GOLD, "shadow": SHADOW} | keys)


def note(name, content, x, y, size=18, **keys):
    """Secondary text: hints, dates, the captions of values."""
    return text(name, content, x, y, size, **{"color": MUTED} | keys)


def money(name, content, x, y, size=22, **keys):
    return heading(name, content, x, y, size, **keys)


def coin(x, y, size=28, name="Coin", **keys):
    return nodes.sprite(name, art.coin(size), x, y, **keys)


def icon(name, icon_name, x, y, size=32, **keys):
    return nodes.sprite(name, art.icon(icon_name, size), x, y, **keys)


def panel(name, x, y, width, height, tone=None, **keys):
    return nodes.image(name, art.panel(tone=tone), x, y, width, height, **keys)


def well(name, x, y, width, height, **keys):
    return nodes.image(name, art.well(), x, y, width, height, **keys)


def plate(name, x, y, width, height=36, **keys):
    return nodes.image(name, art.plate(height + 16, height), x, y, width, height, **keys)


def divider(x, y, width, name="Divider", **keys):
    return nodes.sprite(name, art.divider(width), x, y, **keys)


def button(name, caption, x, y, width=200, height=60, tone="gold", **keys):
    """A button with a title that the code may change, and its pressed and disabled looks."""
    normal, pressed, disabled = (art.button(_STRETCHED_WIDTH if width > _STRETCHED_WIDTH else width, height,
                                            tone=tone, state=state) for state in ("normal", "pressed", "disabled"))
    defaults = {"pressed": pressed, "disabled": disabled, "text": caption, "size": round(height * 0.4),
                "text_color": TONES[tone].text, "shadow": None if tone == "gold" else SHADOW}
    return nodes.button(name, normal, x, y, width, height, **defaults | keys)


def icon_button(name, icon_name, x, y, size=64, caption=None, tone="quiet", **keys):
    """A round button, with an optional caption below it."""
    return nodes.button(name, art.icon_button(icon_name, size, tone), x, y, size, size, **keys).add(
        caption and text("Caption", caption, size / 2, -10, 15, shadow=SHADOW))


def close_button(name, x, y, size=56, **keys):
    return icon_button(name, "close", x, y, size, tone="red", **keys)


def tab(name, caption, x, y, width=180, height=50, selected=False, **keys):
    """A tab. It looks selected while it is not bright, so the code selects it by clearing that state."""
    lit = art.tab(_STRETCHED_WIDTH, height, selected=True)
    defaults = {"pressed": lit, "disabled": lit, "bright": not selected, "text": caption,
                "size": round(height * 0.42), "text_color": WHITE, "shadow": SHADOW}
    return nodes.button(name, art.tab(_STRETCHED_WIDTH, height), x, y, width, height, **defaults | keys)


def checkbox(name, x, y, caption=None, size=40, **keys):
    return nodes.checkbox(name, art.check_box(size), art.check_mark(size), x, y, **keys).add(
        caption and text("Caption", caption, size + 12, size / 2, align="left"))


def field_frame(name, x, y, width, height=56, **keys):
    """The background of a field that the code makes."""
    return nodes.image(name, art.field(height=height), x, y, width, height, **keys)


def row(name, width, height=56, look="plain", x=0, y=0, **keys):
    """A list row; `look` is one of `art.row`'s."""
    return nodes.panel(name, x, y, width, height, image=art.row(look=look), **keys)


def column_header(name, columns, x, y, width, height=40, **keys):
    """The strip above a list. `columns` maps each caption to its centre, from the strip's left end."""
    return nodes.image(name, art.row(height=height, look="header"), x, y, width, height, **keys).add(
        text(f"Column{index}", caption, centre, height / 2, 19, GOLD)
        for index, (caption, centre) in enumerate(columns.items()))


def popup(name, title, width, height, close="ButtonClose", title_name="Title", x=CENTRE_X, y=CENTRE_Y - 10, **keys):
    """A window that swallows touches. The title (or None) rides on its top edge and reaches 40 points down;
    `close` names the corner button, or is None. Up to 1090 by 590 fits the screen."""
    frame = nodes.image(name, art.popup_frame(), x, y, width, height, **{"touch": True} | keys)
    if title is not None:
        span = min(width - 110, max(340, round(typeface.text_width(title, 28)) + 150))
        frame.add(nodes.sprite("TitleRibbon", art.ribbon(160, 66), width / 2, height - 5, span, 66),
                  heading(title_name, title, width / 2, height, color="#fff3c4", width=span - 90))
    return frame.add(close and close_button(close, width - 14, height - 14, z=1))


def page_bar_button(name, icon, x):
    """A round button in a page's title bar, such as the back button at its left end."""
    return icon_button(name, icon, x, HEIGHT - PAGE_BAR_HEIGHT / 2 + 1, 60)


def page(name, title, back="ButtonBack", title_name="Title", **keys):
    """An opaque full-screen page that swallows touches, with a title bar and a back button (or None)."""
    middle = HEIGHT - PAGE_BAR_HEIGHT / 2
    return nodes.panel(name, 0, 0, WIDTH, HEIGHT, image=art.backdrop(), **{"touch": True} | keys).add(
        nodes.sprite("TitleBar", art.bar(height=PAGE_BAR_HEIGHT), CENTRE_X, middle, WIDTH, PAGE_BAR_HEIGHT),
        heading(title_name, title, CENTRE_X, middle + 1, 34),
        back and page_bar_button(back, "back", PAGE_BAR_INSET))
