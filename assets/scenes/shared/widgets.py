"""The small shared widgets: the message line, the turn timer and the jackpot counter."""

from kit import define, nodes, svg, ui
from kit.palette import GOLD, NIGHT_DEEP, TONES, alpha, mix

LIME = "#4dff7c"  # stands out from the felt and from the gold frame of an avatar


def ring_colour(degrees):
    """The ring drains clockwise from the top, so its leading end turns from green through gold to red."""
    if degrees < 270:
        return mix(LIME, GOLD, max(0, (degrees - 240) / 30))
    return mix(GOLD, TONES["red"].base, min(1, (degrees - 270) / 30))


def timer_ring(size=108, radius=45, thickness=8, step=3):
    centre = size / 2

    def piece(degrees):
        ends = (degrees, min(degrees + step + 1, 360))  # each overlaps the next, so that no seam shows
        return svg.path(svg.polygon_data(svg.polar(radius, end, centre, centre) for end in ends).removesuffix("Z"),
                        stroke=ring_colour(degrees), stroke_width=thickness)

    rim = svg.circle(centre, centre, radius, stroke=alpha(NIGHT_DEEP, 0.85), stroke_width=thickness + 3)
    return svg.canvas(size, size, rim, [piece(degrees) for degrees in range(0, 360, step)])


define.scene("NodeTextReport.csb", nodes.node("MessageLine").add(
    ui.plate("Plate", 0, 0, 300, 42),
    ui.text("TextReport", "", 0, 1, 23),
))

define.scene("NodeTimeCircle.csb", nodes.node("TimeCircle").add(nodes.sprite("a0", timer_ring())))

define.scene("NodeText.csb", nodes.node("RollingNumber").add(
    ui.money("JackPot", "0", 0, 0, 24, align="left"),
))
