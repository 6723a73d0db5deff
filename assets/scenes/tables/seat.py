"""A seat, about the centre of its avatar. The plates end short of the cards that lie beside it."""

from kit import art, define, nodes, svg, ui
from kit.palette import GOLD, GOLD_DEEP, INK, IVORY, NIGHT_DEEP, NIGHT_LIGHT, alpha

PLATE_WIDTH = 128
COUNT_SIZE = 42

BUBBLE = svg.canvas(48, 44, svg.inset(48, 44, 1, 15, IVORY, stroke=GOLD_DEEP, stroke_width=1.5),
                    slice=(18, 18, 18, 18))
# Its centre sits on the bubble's edge, and it points down.
TAIL = svg.canvas(24, 26, svg.path("M2 10H22V12L12 24L2 12Z", IVORY), svg.line("M2 12L12 24L22 12", GOLD_DEEP, 1.5))
COUNT = svg.canvas(COUNT_SIZE, COUNT_SIZE, svg.inset(COUNT_SIZE, COUNT_SIZE, 1.5, COUNT_SIZE / 2,
                                                     alpha(NIGHT_DEEP, 0.9), stroke=svg.GOLD_METAL, stroke_width=2))


def plate(width, height, color):
    """Opaque, since it lies over the avatar and its timer."""
    return svg.canvas(width, height, svg.inset(width, height, 0.7, height / 2, svg.linear(color, NIGHT_DEEP),
                                               stroke=GOLD_DEEP, stroke_width=1.2))


define.scene("NodeClient.csb", nodes.node("Seat").add(
    nodes.image("IconAdd", svg.canvas(80, 80, art.icon("invite", 36, GOLD).at(40, 31, opacity=0.85),
                                      svg.text("Mời", 40, 60, 15, alpha(IVORY, 0.85)))),
    nodes.image("ImageGold", plate(PLATE_WIDTH - 12, 20, NIGHT_DEEP), 0, -63),
    nodes.image("ImageName", plate(PLATE_WIDTH, 23, NIGHT_LIGHT), 0, -43),
    ui.text("TextName", "", 0, -43, 16, width=PLATE_WIDTH - 14),
    ui.money("TextGold", "", 0, -63.5, 15, width=PLATE_WIDTH - 26),
    nodes.image("NumberBg", COUNT, 50, -50).add(
        ui.heading("Text1", "", COUNT_SIZE / 2, COUNT_SIZE / 2, 23, width=COUNT_SIZE - 10)),
    nodes.image("ImageChat", BUBBLE, 0, 80, 120, 44).add(
        nodes.sprite("Tail", TAIL, 60, 0),
        ui.text("Text1", "", 60, 22, 20, INK)),
))
