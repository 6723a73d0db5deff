"""The things of a card room, from which larger pictures are composed."""

from kit import art, svg
from kit.palette import BLACK, CRIMSON, GOLD, INK, IVORY, TONES, WHITE, alpha, mix

PAPER = svg.linear(WHITE, IVORY, "#ecdfc0")

_PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
         5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
         6: [(across, down) for across in (-1, 1) for down in (-1, 0, 1)]}


def cards(hand, width=56):
    """Small cards from a text such as "A-bich 10-co"; a "?" lies face down."""
    return [card_back(width) if word == "?" else art.mini_card(*word.split("-"), width) for word in hand.split()]


def card_back(width=56):
    lattice = svg.pattern(8, 8, svg.line("M4 0L8 4L4 8L0 4Z", alpha(GOLD, 0.55), 0.7))
    return svg.canvas(
        60, 82,
        svg.rect(2, 1, 56, 77, 6, IVORY, filter=svg.shadow(1.2, 0.9)),
        [svg.rect(5, 4, 50, 71, 4, paint) for paint in (svg.linear("#c9283a", "#7d1020"), lattice)],
    ).fitted(width, round(width * 82 / 60))


def fan(pictures, x, y, step=16, radius=90):
    """The pictures spread `step` degrees apart on an arc whose top is at (x, y)."""
    turns = [(index - (len(pictures) - 1) / 2) * step for index in range(len(pictures))]
    return [picture.at(*svg.polar(radius, turn, x, y + radius), rotate=turn)
            for picture, turn in zip(pictures, turns)]


def spread(pictures, x, y, step):
    """The pictures in a straight row whose middle is at (x, y)."""
    return [picture.at(x + (index - (len(pictures) - 1) / 2) * step, y) for index, picture in enumerate(pictures)]


def chip_stack(x, y, count, tone, scale=1):
    """Chips seen from the side; the lowest lies at (x, y)."""
    shades = TONES[tone]
    side = svg.linear(shades.edge, (0.3, shades.base), (0.6, shades.dark), shades.edge, to=(1, 0))
    chip = [svg.path("M-30 0v7a30 11 0 0 0 60 0v-7Z", side, stroke=shades.edge, stroke_width=0.6),
            svg.path("M-30 3.5a30 11 0 0 0 60 0", stroke=alpha(IVORY, 0.9), stroke_width=5.5,
                     stroke_dasharray="0 7 7 5"),
            svg.ellipse(0, 0, 30, 11, svg.linear(shades.light, shades.base)),
            svg.ellipse(0, 0, 26.5, 9.3, stroke=IVORY, stroke_width=3, stroke_dasharray="7 7.9"),
            svg.ellipse(0, 0, 17, 5.8, IVORY, stroke=GOLD, stroke_width=1.4)]
    return svg.place(x, y, svg.ellipse(0, 10, 35, 12, alpha(BLACK, 0.5), filter=svg.blur(2.5)),
                     [svg.place((level * 7 % 5 - 2) * 0.8, -7.5 * level, chip) for level in range(count)], scale=scale)


def coin_heap(x, y, rows, size=34):
    """A pyramid of Xu whose bottom row is centred on (x, y)."""
    return [art.coin(size).at(x + (column - (rows - row - 1) / 2) * size * 0.72, y - row * size * 0.46,
                              rotate=(column * 37 + row * 53) % 50 - 25)
            for row in reversed(range(rows)) for column in range(rows - row)]


def die(pips, size=48, shadow=True):
    """As on Vietnamese dice, the one and the four are red."""
    color, radius = CRIMSON if pips in (1, 4) else INK, 8 if pips == 1 else 4.2
    return svg.canvas(
        52, 54,
        svg.rect(3, 6, 46, 45, 11, "#b9a987", filter=svg.shadow(1.5, 1.2) if shadow else None),
        svg.rect(3, 2, 46, 44, 11, PAPER),
        [svg.circle(26 + 11.5 * across, 24 + 11.5 * down, radius, color) for across, down in _PIPS[pips]],
    ).fitted(size, size)


def lotus(size=100, colors=("#fffbe0", GOLD, "#d98c1b"), edge="#6b3d06"):
    """The flower of Tamberin's emblem."""
    petal = svg.path("M0 0C-17-12-17-38 0-56C17-38 17-12 0 0Z", svg.linear(*colors), stroke=edge, stroke_width=1.3)
    vein = svg.line("M0-8V-36", alpha(mix(edge, colors[-1], 0.5), 0.6), 1)
    petals = [svg.place(50, 66, petal, vein, rotate=turn, scale=scale)
              for turn, scale in ((-80, 0.84), (80, 0.84), (-52, 0.92), (52, 0.92), (-26, 1), (26, 1), (0, 1.1))]
    return svg.canvas(100, 74, petals).fitted(size, size * 0.74)


def lantern(x, y, cord, tone="red", scale=1):
    """A silk lantern that hangs `cord` points below (x, y)."""
    shades = TONES[tone]
    silk = svg.radial("#ffe9a8", (0.35, shades.light), (0.75, shades.base), shades.dark, radius=0.6)
    return [svg.line(f"M{x} {y}v{cord}", alpha(GOLD, 0.6), 1.2),
            svg.place(x, y + cord,
                      art.glow(130, color=shades.light).at(0, 24, opacity=0.55),
                      svg.line("M0 46v8M-3 54v14M0 54v17M3 54v14", GOLD, 1.4),
                      svg.ellipse(0, 24, 25, 21, silk),
                      [svg.ellipse(0, 24, width, 21, stroke=alpha(shades.edge, 0.35)) for width in (7, 17)],
                      [svg.rect(-10, top, 20, 5.5, 2, svg.GOLD_METAL) for top in (0, 42.5)],
                      scale=scale)]
