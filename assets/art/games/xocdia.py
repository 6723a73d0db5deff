"""The bowl, the coins and the doors of Xóc Đĩa."""

from kit import art, props, svg
from kit.palette import BLACK, GOLD, GOLD_LIGHT, IVORY, NIGHT_DEEP, TONES, WHITE, alpha, mix

BOWL_SIZE = 165
STRIP_HEIGHT = 34  # at a door's foot, for its two amounts

_CENTRE = BOWL_SIZE / 2
_COBALT = "#2450a8"


def coin(tone, size):
    shades = TONES[tone]
    return svg.canvas(
        44, 44,
        svg.circle(22, 23, 20, alpha(BLACK, 0.45)),
        svg.circle(22, 21.5, 19.5, svg.linear(shades.light, (0.45, shades.base), shades.dark), stroke=IVORY,
                   stroke_width=2.4),
        svg.circle(22, 21.5, 12, stroke=alpha(WHITE, 0.4), stroke_width=1.4),
        svg.ellipse(22, 12, 11, 6, svg.linear(alpha(WHITE, 0.4), alpha(WHITE, 0))),
    ).fitted(size, size)


def _petals(radius, count, scale):
    petal = svg.path("M0 5C-5 1-4-3 0-6C4-3 5 1 0 5Z", _COBALT)
    return [svg.place(*svg.polar(radius, turn, _CENTRE, _CENTRE), petal, rotate=turn, scale=scale)
            for turn in range(0, 360, 360 // count)]


def plate():
    return svg.canvas(
        BOWL_SIZE, BOWL_SIZE,
        svg.circle(_CENTRE, _CENTRE, 79, svg.linear(WHITE, "#d8dfec"), stroke=svg.GOLD_METAL, stroke_width=3,
                   filter=svg.shadow(1, 1)),
        _petals(71, 30, 0.85),
        svg.circle(_CENTRE, _CENTRE, 63, svg.linear("#d5dcea", (0.4, "#f6f8fc"), WHITE), stroke=_COBALT))


def cover():
    """The upturned bowl, from above."""
    glaze = svg.radial(WHITE, (0.6, "#e9eef8"), "#93a3c4", centre=(0.4, 0.35), radius=0.7)
    return svg.canvas(
        BOWL_SIZE, BOWL_SIZE,
        svg.circle(_CENTRE, _CENTRE, 68, glaze, stroke=_COBALT, stroke_width=3, filter=svg.shadow(4, 3, opacity=0.6)),
        svg.circle(_CENTRE, _CENTRE, 61, stroke=alpha(_COBALT, 0.7)),
        _petals(47, 12, 1.9),
        svg.circle(_CENTRE, _CENTRE, 30, svg.linear("#cfd8ea", WHITE), stroke=svg.GOLD_METAL, stroke_width=4,
                   filter=svg.shadow(2, 1.5)),
        props.lotus(46, ("#a9c8ff", "#4a80dd", _COBALT), "#12295c").at(_CENTRE, _CENTRE - 1))


def _door(width, height, tone, *marks):
    """The strip holds everybody's stakes on the left, and the player's own on the right."""
    shades, foot = TONES[tone], height - STRIP_HEIGHT / 2 - 4
    return svg.canvas(
        width, height,
        svg.inset(width, height, 1.5, 18, svg.linear(mix(shades.dark, shades.edge, 0.25), shades.edge),
                  stroke=svg.GOLD_METAL, stroke_width=2.4),
        svg.inset(width, height, 5.5, 18, stroke=alpha(WHITE, 0.1)),
        svg.rect(7, height - STRIP_HEIGHT - 1, width - 14, STRIP_HEIGHT - 6, 11, alpha(NIGHT_DEEP, 0.7)),
        art.icon("friends", 15, IVORY).at(18, foot), art.icon("user", 14, GOLD).at(width / 2 + 10, foot),
        marks)


def parity_door(caption, hint, tone, width, height):
    edge = TONES[tone].edge
    return _door(width, height, tone,
                 svg.text(caption, width / 2, 25, 28, svg.GOLD_LEAF, outline=edge),
                 svg.text(hint, width / 2, 76, 19, alpha(IVORY, 0.45)))


def pattern_door(caption, reds, width, height):
    coins = [coin("red" if index < reds else "blue", 23) for index in range(4)]
    return _door(width, height, "green", props.spread(coins, width / 2, 19, 26),
                 svg.text(caption, width / 2, 66, 23, alpha(IVORY, 0.55)))


def highlight(size):
    """It turns over a winning door."""
    half = size / 2
    return svg.canvas(size, size, art.rays(size, GOLD_LIGHT, 12).at(half, half, opacity=0.75),
                      [art.sparkle(26).at(*svg.polar(half * 0.62, turn, half, half)) for turn in range(0, 360, 60)])


def selector():
    return svg.canvas(124, 124, art.glow(124).at(62, 62),
                      svg.circle(62, 61, 41, stroke=GOLD_LIGHT, stroke_width=4, filter=svg.shadow(0, 4, GOLD, 1)))


def blank_chip(tone, size):
    """For the code to write a value on."""
    return art.chip(" ", size, tone)
