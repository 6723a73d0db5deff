"""Buttons, tabs, check boxes and switches. A `state` is "normal", "pressed" or "disabled"."""

from kit import svg, typeface
from kit.art import icons
from kit.art.surfaces import field
from kit.palette import BLACK, GOLD, MUTED, NIGHT_DEEP, TONES, WHITE, Tone, alpha, mix


def _shades(tone, state):
    if state == "disabled":
        return TONES["grey"]
    shades = TONES[tone]
    if state == "pressed":
        return Tone(shades.dark, mix(shades.base, shades.dark, 0.7), shades.base, shades.edge, shades.text)
    return shades


def _relief(shades):
    """Light lettering casts a shadow; dark lettering looks stamped in."""
    is_dark = int(shades.text[1:3], 16) < 0x80
    return svg.shadow(1, 0.2, WHITE, 0.55) if is_dark else svg.shadow(1.3, 0.7, shades.edge, 0.85)


def _caption(width, height, caption, icon, size, shades):
    """An icon and a caption side by side, centred together."""
    icon_size = height * 0.5 if icon else 0
    lead = icon_size + 8 if icon and caption else icon_size
    room = width - height * 0.45 - lead
    span = lead + min(room, typeface.text_width(caption, size))
    left, middle = (width - span) / 2, height / 2 - 1.5
    return svg.group(
        icon and icons.icon(icon, icon_size, shades.text).at(left + icon_size / 2, middle),
        caption and svg.text(caption, (width + lead) / 2, middle, size, shades.text, fit=room),
        filter=_relief(shades))


def button(width, height, caption="", tone="gold", state="normal", icon=None, size=None, radius=None):
    """A glossy button. Without caption and icon it stretches sideways."""
    shades = _shades(tone, state)
    radius = min(height * 0.3, 20) if radius is None else radius
    face = height - 7
    rim = svg.linear(alpha(WHITE, 0.75), (0.5, alpha(shades.light, 0.35)), alpha(shades.light, 0.55))
    end = min(round(radius) + 4, (width - 2) // 2)
    return svg.canvas(
        width, height,
        svg.rect(2, 3, width - 4, height - 4.5, radius, alpha(BLACK, 0.55), filter=svg.blur(0.9)),
        svg.rect(1, 0.5, width - 2, height - 3, radius, shades.edge),
        svg.rect(2, 1.5, width - 4, face, radius - 1, svg.linear(shades.light, shades.base, shades.dark)),
        state != "pressed" and svg.rect(5, 3.5, width - 10, face * 0.46, radius - 4,
                                        svg.linear(alpha(WHITE, 0.3), alpha(WHITE, 0.04))),
        svg.rect(2.6, 2.1, width - 5.2, face - 1.2, radius - 1.6, stroke=rim, stroke_width=1.2),
        (caption or icon) and _caption(width, height, caption, icon, size or round(height * 0.4), shades),
        slice=None if caption or icon else (end, height // 2 - 1, end, height // 2 - 1))


def icon_button(icon, size=64, tone="quiet", state="normal"):
    """A round button in a gold ring; `icon` may be None for an empty one."""
    shades = _shades(tone, state)
    color = None if tone == "quiet" and state != "disabled" else shades.text
    return svg.canvas(
        64, 64,
        svg.circle(32, 33.2, 29, alpha(BLACK, 0.6), filter=svg.blur(0.9)),
        svg.circle(32, 31.5, 29.5, svg.GOLD_METAL, stroke="#4a2d07", stroke_width=0.8,
                   filter=svg.faded() if state == "disabled" else None),
        svg.circle(32, 31.5, 26.3, svg.linear(shades.light, shades.base, shades.dark), stroke=shades.edge),
        state != "pressed" and svg.ellipse(32, 19, 19, 12, svg.linear(alpha(WHITE, 0.28), alpha(WHITE, 0))),
        icon and svg.group(icons.icon(icon, 31, color).at(32, 31.5), filter=_relief(shades)),
    ).fitted(size, size)


def tab(width, height, caption="", selected=False, size=None):
    """A tab: lit green with a gold rim when selected, dark otherwise, so one light title suits both."""
    fill = svg.linear("#2bb070", "#0f6a40") if selected else svg.linear("#1a2f5e", "#101f43")
    return svg.canvas(
        width, height,
        svg.inset(width, height, 1, 13, fill, stroke=svg.GOLD_METAL if selected else "#3d5896",
                  stroke_width=2 if selected else 1.2),
        svg.rect(4, 3.5, width - 8, height * 0.42, 9,
                 svg.linear(alpha(WHITE, 0.25 if selected else 0.07), alpha(WHITE, 0.02))),
        caption and svg.text(caption, width / 2, height / 2, size or round(height * 0.42),
                             WHITE if selected else MUTED, fit=width - 20, filter=svg.shadow(1, 0.6)),
        slice=None if caption else (15, height // 2 - 1, 15, height // 2 - 1))


def check_mark(size=40):
    return svg.canvas(size, size, icons.icon("check", size * 0.7).at(size / 2, size / 2))


def check_box(size=40, checked=False):
    box = field(52, 52).fitted(size, size)
    return box.over(check_mark(size).body) if checked else box


def toggle(on, width=96, height=44):
    """A switch that says "Bật" (on) or "Tắt" (off). The on look fully covers the off look."""
    radius = height / 2
    track = svg.linear("#0d6b38", "#2cb868") if on else svg.linear(NIGHT_DEEP, "#1a2a50")
    knob = TONES["gold" if on else "grey"]
    return svg.canvas(
        width, height,
        svg.inset(width, height, 1, radius, track, stroke=GOLD if on else "#566a99", stroke_width=1.6),
        svg.text("Bật" if on else "Tắt", (width + (6 - height if on else height - 6)) / 2, radius, height * 0.42,
                 WHITE if on else MUTED, fit=width - height - 8),
        svg.circle(width - radius if on else radius, radius, radius - 5, svg.linear(knob.light, knob.base, knob.dark),
                   stroke=alpha(WHITE, 0.5), filter=svg.shadow(1, 1)))
