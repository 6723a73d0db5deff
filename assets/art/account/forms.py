"""The background of the input boxes that the code makes. Their text is black."""

from kit import define, svg
from kit.palette import IVORY, WHITE

define.picture("res/quorvel/01_splash/splash_popup_bg_textbox.png", svg.canvas(
    48, 48, svg.inset(48, 48, 1, 13, svg.linear("#ddd2b6", (0.22, IVORY), WHITE), stroke=svg.GOLD_METAL,
                      stroke_width=2)))
