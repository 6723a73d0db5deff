"""The pictures of the progress bar. Other panels that the code builds share its background."""

from kit import art, define, svg
from kit.palette import GOLD, NIGHT_DEEP, TONES, WHITE, alpha

BAR_WIDTH, BAR_HEIGHT = 45, 13


def bar(*parts):
    return svg.canvas(BAR_WIDTH, BAR_HEIGHT, *parts)


def pill(margin, fill, **attributes):
    return svg.inset(BAR_WIDTH, BAR_HEIGHT, margin, BAR_HEIGHT / 2, fill, **attributes)


gold = TONES["gold"]

define.pictures("res/quorvel", {
    "01_splash/splash_popup_bg_content.png": art.panel(66, 66, 14),
    "04_lobbytable/listban_bg_trangthai.png": bar(pill(0.5, NIGHT_DEEP, stroke=alpha(GOLD, 0.45))),
    "04_lobbytable/listban_bg_trangtha_fc.png": bar(
        pill(1, svg.linear(gold.light, gold.base, gold.dark)),
        svg.rect(5, 2.5, BAR_WIDTH - 10, 2.5, 1.25, alpha(WHITE, 0.45))),
})
