"""What things lie on: backdrops, panels, rows and fields. The small defaults stretch as nine-slices."""

from kit import svg
from kit.art.suits import suit
from kit.palette import (BLACK, FELT, FELT_DEEP, FELT_LIGHT, GOLD, GOLD_LIGHT, NIGHT, NIGHT_DEEP, NIGHT_LIGHT,
                         TONES, WHITE, alpha, mix)

SCREEN_WIDTH, SCREEN_HEIGHT = 1136, 640


def _stretchable(width, height, corner, *parts):
    across, down = (min(corner, (side - 2) // 2) for side in (width, height))
    return svg.canvas(width, height, *parts, slice=(across, down, across, down))


def _damask(color):
    """A wallpaper of spades and clubs in a diamond lattice."""
    return svg.pattern(96, 96, svg.line("M48 0L96 48L48 96L0 48Z", color),
                       suit("bich", 26, color).at(48, 48),
                       [suit("tep", 26, color).at(x, y) for x in (0, 96) for y in (0, 96)])


def blank(width=4, height=4):
    """Nothing at all, for places that demand a picture."""
    return svg.canvas(width, height)


def backdrop(width=SCREEN_WIDTH, height=SCREEN_HEIGHT, light="#234a92", dark=NIGHT_DEEP):
    """The night-blue room: patterned wallpaper, lit from above."""
    gleam = mix(light, WHITE, 0.5)
    motes = [svg.circle(width * (index * 0.618 % 1), height * (index * index * 0.137 % 1), 5 + index * 7 % 19,
                        svg.radial((0.7, alpha(gleam, 0.04 + index % 3 * 0.025)), (1, alpha(gleam, 0))))
             for index in range(26)]
    return svg.canvas(
        width, height,
        svg.rect(0, 0, width, height, 0, svg.radial(light, (0.55, mix(light, dark, 0.62)), dark,
                                                    centre=(0.5, 0.3), radius=0.85)),
        svg.rect(0, 0, width, height, 0, _damask(WHITE), opacity=0.04),
        motes,
        svg.rect(0, 0, width, height, 0, svg.radial((0.5, alpha(dark, 0)), (1, alpha(dark, 0.75)), radius=0.75)),
        density=1)


def felt(width=SCREEN_WIDTH, height=SCREEN_HEIGHT, radius=0):
    """Green cloth under a lamp."""
    weave = svg.pattern(4, 4, svg.rect(0, 0, 2, 2, 0, BLACK), svg.rect(2, 2, 2, 2, 0, BLACK))
    return svg.canvas(
        width, height,
        svg.inset(width, height, 0, radius, svg.radial(FELT_LIGHT, (0.55, FELT), FELT_DEEP,
                                                       centre=(0.5, 0.45), radius=0.7)),
        svg.inset(width, height, 0, radius, weave, opacity=0.025),
        density=1 if radius == 0 else 2)


def panel(width=128, height=128, radius=18, tone=None):
    """A raised night-blue card, or one tinted by a tone, with a fine gold rim."""
    top, bottom = (TONES[tone].dark, TONES[tone].edge) if tone else (NIGHT_LIGHT, NIGHT)
    edge = (radius + 4) / height
    return _stretchable(
        width, height, radius + 4,
        svg.inset(width, height, 1, radius, svg.linear((edge, top), (1 - edge, bottom)), stroke=svg.GOLD_METAL,
                  stroke_width=1.6),
        svg.inset(width, height, 2.6, radius, stroke=svg.linear(alpha(WHITE, 0.22), (edge, alpha(WHITE, 0.03)))))


def popup_frame(width=200, height=200):
    """A window: a heavy gold rim, a hairline inside it and an ornament in each corner."""
    radius, corner = 26, 56
    ornament = [svg.line("M17 48V32Q17 17 32 17H48", alpha(GOLD, 0.5), 1.2),
                svg.path(svg.star_data(28, 28, 6.5, 2, 4), alpha(GOLD, 0.6))]
    mirrors = ((0, 0, 1, 1), (width, 0, -1, 1), (0, height, 1, -1), (width, height, -1, -1))
    return _stretchable(
        width, height, corner,
        svg.inset(width, height, 0, radius, "#3b2406"),
        svg.inset(width, height, 1, radius, svg.GOLD_METAL),
        svg.inset(width, height, 5, radius, svg.linear((corner / height, NIGHT_LIGHT), (1 - corner / height, NIGHT)),
                  stroke="#3b2406"),
        svg.inset(width, height, 10.5, radius, stroke=alpha(GOLD, 0.25)),
        [svg.group(ornament, transform=f"matrix({sx} 0 0 {sy} {x} {y})") for x, y, sx, sy in mirrors])


def well(width=64, height=64, radius=14):
    """A dark recess inside a panel, for lists and long texts."""
    return _stretchable(width, height, radius + 2,
                        svg.inset(width, height, 0.5, radius, alpha(NIGHT_DEEP, 0.55),
                                  stroke=svg.linear(alpha(BLACK, 0.5), alpha("#7fa3ee", 0.3))))


def plate(width=64, height=36, radius=None, rim=True):
    """A smoked-glass pill behind a name or an amount; legible on felt and on night blue."""
    radius = height // 2 if radius is None else radius
    return _stretchable(width, height, radius + 1,
                        svg.inset(width, height, 0.7, radius, alpha(NIGHT_DEEP, 0.72),
                                  stroke=alpha(GOLD, 0.65) if rim else None, stroke_width=1.2))


def row(width=64, height=56, look="plain"):
    """A list row: "plain", "alternate", "selected" or "header"."""
    top, bottom, rim = {
        "plain": ("#27457f", "#1d366a", alpha(WHITE, 0.13)),
        "alternate": ("#1c3465", "#152953", alpha(WHITE, 0.08)),
        "selected": ("#1d8756", "#0f5b39", GOLD),
        "header": (alpha(NIGHT_DEEP, 0.85), alpha(NIGHT_DEEP, 0.7), alpha(GOLD, 0.4)),
    }[look]
    return _stretchable(width, height, 12,
                        svg.inset(width, height, 0.6, 10, svg.linear(top, bottom), stroke=rim, stroke_width=1.2))


def field(width=64, height=56):
    """The sunken background of a text field."""
    return _stretchable(width, height, 16,
                        svg.inset(width, height, 0.8, 14, svg.linear("#030714", (0.25, "#0a142e"), "#0e1b3c"),
                                  stroke=svg.linear("#8f7336", "#d9b65e"), stroke_width=1.5))


def bar(width=64, height=72, edge="bottom"):
    """A strip across the screen with a gold line along its "bottom" or "top" edge."""
    strip = svg.canvas(width, height,
                       svg.rect(0, 0, width, height, 0, svg.linear(alpha(NIGHT_DEEP, 0.95), alpha("#142a57", 0.95))),
                       svg.rect(0, height - 2.5, width, 2.5, 0, svg.GOLD_METAL))
    return _stretchable(width, height, 4, strip.at(width / 2, height / 2, rotate=0 if edge == "bottom" else 180))


def divider(width=400):
    """A gold rule that fades at its ends, with a small star in the middle."""
    return svg.canvas(width, 12,
                      svg.rect(0, 5.4, width, 1.2, 0, svg.linear(alpha(GOLD, 0), GOLD, alpha(GOLD, 0), to=(1, 0))),
                      svg.path(svg.star_data(width / 2, 6, 6, 2.4, 4), GOLD_LIGHT))
