"""The star behind a special win, in Mậu Binh and in Sâm. It has no words, because each game lays its own on it."""

from kit import art, define, svg
from kit.palette import BROWN


def big_star(size=400):
    middle = size / 2
    return svg.canvas(size, size, art.rays(size).body,
                      svg.path(svg.star_data(middle, middle, 125, 60), svg.GOLD_LEAF, stroke=BROWN, stroke_width=3,
                               stroke_linejoin="round", filter=svg.shadow(3, 4)))


define.picture("res/quorvel/07_gameplay/sam/sam_0000_Layer-2-copy-3.png", big_star())
