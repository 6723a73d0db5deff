"""The twenty lines: as they cross the reels, and as small diagrams."""

from kit import art, svg
from kit.palette import GOLD, GOLD_LIGHT, IVORY, MUTED, NIGHT_DEEP, TONES, WHITE, alpha

# A line's row on each reel, from the top. The server never sends these; the stand-in pays by the same shapes.
SHAPES = ("11111", "00000", "22222", "01210", "21012", "00100", "22122", "12221", "10001", "01110",
          "21112", "11011", "11211", "01010", "21212", "10101", "12121", "00122", "22100", "02020")

REEL_WIDTH, ROW_HEIGHT = 141, 130

_TONES = ("red", "green", "orange", "cyan", "violet")
_MARGIN = 22  # for the numbers at both ends


def rows(number):
    return [int(row) for row in SHAPES[number - 1]]


def line(number):
    """Only as tall as the rows that it visits."""
    tone, top = _TONES[number % len(_TONES)], min(rows(number))
    width = 5 * REEL_WIDTH + 2 * _MARGIN + 12
    points = [(width / 2 + REEL_WIDTH * (reel - 2), _MARGIN + ROW_HEIGHT * (row - top))
              for reel, row in enumerate(rows(number))]
    ends = [(_MARGIN, points[0][1]), (width - _MARGIN, points[-1][1])]
    data = svg.polygon_data([ends[0], *points, ends[1]]).removesuffix("Z")
    return svg.canvas(
        width, max(y for _, y in points) + _MARGIN,
        svg.line(data, alpha(NIGHT_DEEP, 0.6), 12), svg.line(data, TONES[tone].base, 8), svg.line(data, GOLD_LIGHT, 2.5),
        [art.badge(str(number), 40, 40, tone).at(*end) for end in ends])


def tile(number, on=True):
    cells = [svg.rect(39 + 16 * reel, 12 + 17 * row, 13.5, 14.5, 3,
                      (GOLD if on else "#66779f") if row == lit else alpha(NIGHT_DEEP if on else WHITE, 0.5 if on else 0.07))
             for reel, lit in enumerate(rows(number)) for row in range(3)]
    return svg.canvas(126, 72, art.tab(126, 72, selected=on).body, cells,
                      svg.text(str(number), 21, 36, 22, IVORY if on else MUTED))
