"""The ranking of a tournament table, and the speech bubbles of the Chắn seats."""

from art.tables.room import bar_button
from kit import art, define, svg
from kit.palette import GOLD_DEEP, IVORY, NIGHT_DEEP, WHITE, alpha

# The code puts four rows 30 points apart, the first 20 points below the top.
PANEL_WIDTH, PANEL_HEIGHT = 240, 140
ROW_TOPS = (20, 50, 80, 110)

# The body of a bubble keeps the same margin all round, so that a text centred in the picture is centred in
# the body whichever side the tail takes.
BUBBLE_WIDTH, BUBBLE_HEIGHT, TAIL = 200, 80, 14
TAIL_HALF_WIDTH = 11


def ranking_panel():
    bands = [svg.rect(10, top - 13, PANEL_WIDTH - 20, 26, 13, alpha(NIGHT_DEEP, 0.45 if row % 2 else 0.7))
             for row, top in enumerate(ROW_TOPS)]
    return svg.canvas(PANEL_WIDTH, PANEL_HEIGHT, art.panel(PANEL_WIDTH, PANEL_HEIGHT, 16).body, bands)


def bubble(tail):
    """`tail` is the side that points to the speaker."""
    way_x, way_y = {"down": (0, 1), "up": (0, -1), "left": (-1, 0), "right": (1, 0)}[tail]
    centre_x, centre_y = BUBBLE_WIDTH / 2, BUBBLE_HEIGHT / 2
    to_edge = (centre_x if way_x else centre_y) - TAIL

    def point(along, across, inward=0):
        """`along` from the centre towards the speaker, `across` to one side of that."""
        along -= inward
        return f"{centre_x + way_x * along - way_y * across:g} {centre_y + way_y * along + way_x * across:g}"

    tip = point(to_edge + TAIL - 1, 0)
    sides = f"M{point(to_edge, -TAIL_HALF_WIDTH)}L{tip}L{point(to_edge, TAIL_HALF_WIDTH)}"
    # The filling reaches a little into the body, over its rim.
    filling = f"M{point(to_edge, -TAIL_HALF_WIDTH, 2)}L{tip}L{point(to_edge, TAIL_HALF_WIDTH, 2)}Z"
    body = (TAIL, TAIL, BUBBLE_WIDTH - 2 * TAIL, BUBBLE_HEIGHT - 2 * TAIL, 16)
    return svg.canvas(
        BUBBLE_WIDTH, BUBBLE_HEIGHT,
        svg.rect(body[0] + 1, body[1] + 3, *body[2:], alpha(NIGHT_DEEP, 0.35), filter=svg.blur(2)),
        svg.rect(*body, svg.linear(WHITE, IVORY), stroke=GOLD_DEEP, stroke_width=1.5),
        svg.path(filling, IVORY), svg.line(sides, GOLD_DEEP, 1.5))


define.pictures("res/gui", {
    "button_top_normal.png": bar_button("trophy", "Xếp hạng"),
    "top_show.png": ranking_panel(),
    "down_box.png": bubble("down"),
    "right_box.png": bubble("right"),
    "left_box.png": bubble("left"),
    "up_box.png": bubble("up"),
})
