"""The plate, the bowl and the shaken dice of Tài Xỉu, and the marks of its results."""

import math

from kit import art, define, props, svg
from kit.palette import BLACK, GOLD, MUTED, NIGHT_DEEP, TONES, WHITE, alpha

DIE_SIZE = 62
DICE_PLACES = ((0, 40), (-37, -20), (37, -20))  # from the middle of the plate, y up

_FRAMES, _FRAME_SIZE, _FRAME_SCALE = 39, 150, 1.4
_COBALT = "#1f4fa8"


def plate(size=211):
    half = size / 2
    return svg.canvas(
        size, size,
        svg.circle(half, half, half - 2, svg.GOLD_METAL, stroke="#3b2406"),
        svg.circle(half, half, half - 8, svg.radial("#1d9560", (0.7, "#0f6a43"), "#063823"), stroke="#3b2406"),
        svg.circle(half, half, half - 15, stroke=alpha(GOLD, 0.35), stroke_dasharray="2 6", stroke_width=2))


def bowl(size=204):
    """Blue and white china, upside down and seen from above."""
    half = size / 2
    petals = [svg.place(half, half, svg.path("M0-48Q15-62 0-80Q-15-62 0-48Z", alpha(_COBALT, 0.85)),
                        svg.place(0, 0, svg.circle(0, -76, 2.6, _COBALT), rotate=15), rotate=turn)
              for turn in range(0, 360, 30)]
    return svg.canvas(
        size, size,
        svg.circle(half, half + 1, half - 5, svg.radial(WHITE, (0.6, "#eef2fa"), "#a9b6d3", centre=(0.42, 0.36), radius=0.7),
                   stroke=svg.GOLD_METAL, stroke_width=3, filter=svg.shadow(2, 2)),
        svg.circle(half, half, half - 14, stroke=_COBALT, stroke_width=3), petals,
        svg.circle(half, half, 43, svg.linear(WHITE, "#d3dbee"), stroke=_COBALT, stroke_width=3, filter=svg.shadow(2, 1.5)),
        svg.text("Kéo để\nmở bát", half, half, 18, _COBALT))


def side_name(caption, sums, tone, picked=False):
    frame = svg.inset(170, 68, 2, 16, alpha(GOLD, 0.18), stroke=GOLD, stroke_width=2)
    return svg.canvas(170, 68, picked and frame, art.headline(caption, 130, 62, tone).at(85, 26),
                      svg.text(sums, 85, 56, 13, WHITE))


def mark(is_tai, size):
    """Tài is dark and Xỉu light."""
    shades = TONES["black" if is_tai else "ivory"]
    return svg.canvas(size, size, svg.circle(size / 2, size / 2, size / 2 - 1, svg.linear(shades.light, shades.base, shades.dark),
                                             stroke=GOLD if is_tai else shades.edge, stroke_width=1.2))


def dot(color, size=14):
    return svg.canvas(size, size, svg.circle(size / 2, size / 2, size / 2 - 1, color, stroke=WHITE))


def grid(width, height, columns, rows):
    """Lines at the given distances from the left and from the top, on a dark ground."""
    lines = [f"M{x:g} 0v{height}" for x in columns] + [f"M0 {y:g}h{width}" for y in rows]
    return svg.canvas(width, height, svg.inset(width, height, 0.5, 10, alpha(NIGHT_DEEP, 0.6), stroke=alpha(MUTED, 0.3)),
                      svg.path("".join(lines), stroke=alpha(MUTED, 0.18)))


def _shaken(frame):
    """The dice whirl around the plate, and slow down towards their places."""
    left = 1 - frame / (_FRAMES - 1)
    parts = []
    for index, (x, y) in enumerate(DICE_PLACES):
        angle = math.degrees(math.atan2(x, y)) - 900 * left ** 1.6
        reach = math.hypot(x, y) + 15 * left * math.sin(frame * 0.9 + index * 2)
        hop = 1 + 0.16 * left * math.sin(frame * 1.3 + index)
        across, down = svg.polar(reach, angle)
        die = props.die((frame * (1, 5, 1)[index] + frame // 4 + index * 2) % 6 + 1, DIE_SIZE, shadow=False)
        parts += [svg.circle(across, down + 6, DIE_SIZE * 0.55, svg.radial(alpha(BLACK, 0.5), alpha(BLACK, 0))),
                  die.at(across, down, hop, rotate=(1100, -900, 800)[index] * left ** 1.5)]
    return svg.canvas(_FRAME_SIZE, _FRAME_SIZE, svg.place(_FRAME_SIZE / 2, _FRAME_SIZE / 2, parts, scale=1 / _FRAME_SCALE))


define.frame_sheet("res/animation/xucxac.plist", "res/animation/xucxac.png",
                   {f"xucxac_{frame + 1:02}.png": _shaken(frame) for frame in range(_FRAMES)})
