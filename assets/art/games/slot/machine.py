"""The slot machine's hall and cabinet, and the cards of its gamble."""

from art.games.slot import symbols
from art.games.slot.lines import REEL_WIDTH, ROW_HEIGHT
from kit import art, props, svg
from kit.palette import BLACK, GOLD, GOLD_LIGHT, NIGHT_DEEP, TONES, WHITE, alpha

WINDOW_WIDTH, WINDOW_HEIGHT = 5 * REEL_WIDTH, 3 * ROW_HEIGHT
CARD_WIDTH, CARD_HEIGHT = 160, 220

_PILLAR, _RIM = 40, 9


def hall():
    return art.backdrop().over(svg.group(
        props.lantern(884, 76, 24, "red", 0.8), props.lantern(36, 76, 24, "red", 0.8),
        props.coin_heap(884, 536, 3, 26), props.coin_heap(40, 536, 3, 26)))


def cabinet():
    """Five dark drums between two pillars of lights."""
    width, height = WINDOW_WIDTH + 2 * _PILLAR, WINDOW_HEIGHT + 2 * _RIM
    drum = svg.linear(NIGHT_DEEP, (0.25, "#172c60"), (0.5, "#21407f"), (0.75, "#172c60"), NIGHT_DEEP)
    bulbs = [(x, 30 + step * (height - 60) / 9) for x in (19, width - 19) for step in range(10)]
    return svg.canvas(
        width, height,
        svg.inset(width, height, 2, 24, svg.linear("#c9283a", "#6d0d1a"), stroke=svg.GOLD_METAL, stroke_width=4),
        [[art.glow(30).at(x, y), svg.circle(x, y, 5, GOLD_LIGHT)] for x, y in bulbs],
        svg.rect(_PILLAR - 2, _RIM - 2, WINDOW_WIDTH + 4, WINDOW_HEIGHT + 4, 8, BLACK, stroke=svg.GOLD_METAL,
                 stroke_width=3),
        [svg.rect(_PILLAR + 1.5 + REEL_WIDTH * reel, _RIM, REEL_WIDTH - 3, WINDOW_HEIGHT, 6, drum,
                  stroke=alpha(GOLD, 0.35)) for reel in range(5)])


def spin_button(state="normal"):
    shades = TONES["grey" if state == "disabled" else "green"]
    return art.icon_button(None, 170, "green", state).over(
        art.icon("refresh", 56, shades.text).at(85, 62),
        svg.text("QUAY", 85, 110, 31, shades.text, outline=shades.edge))


def announcement(caption, tone, emblem):
    return svg.canvas(600, 380, art.rays(380).at(300, 190), emblem.at(300, 130, 1.6),
                      art.banner(caption, 580, 160, tone).at(300, 250))


def card_face(won):
    emblem = symbols.jar() if won else art.icon("close", 84, TONES["grey"].base)
    return svg.canvas(
        CARD_WIDTH, CARD_HEIGHT,
        svg.rect(5, 3, 150, 207, 16, props.PAPER if won else svg.linear(WHITE, "#c3c9d6"), filter=svg.shadow(3, 2)),
        svg.rect(13, 11, 134, 191, 10, stroke=GOLD if won else TONES["grey"].light, stroke_width=2),
        emblem.at(80, 84),
        svg.text("TRÚNG" if won else "TRƯỢT", 80, 170, 30, TONES["red" if won else "grey"].dark))


def card_back():
    return props.card_back(CARD_WIDTH).over(art.medal("?", 84).at(CARD_WIDTH / 2, 105))
