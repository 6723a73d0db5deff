"""Liêng's toggles, the badges behind its amounts, and the names of its hands."""

from kit import art, define, svg
from kit.palette import GOLD, IVORY

# Drawn at 1.2, in slots of 185 points.
TOGGLE_WIDTH, TOGGLE_HEIGHT = 148, 48
TOGGLES = {
    "tuxembai": "Tự xem bài",
    "tudongtheo": "Tự động theo",
    "theomoimuc": "Theo mọi mức",
    "tudongbobai": "Tự động bỏ",
    "xembaibobai": "Xem / Bỏ bài",
}


def toggle(caption, armed, state):
    middle = TOGGLE_HEIGHT / 2 - 1.5
    return art.button(TOGGLE_WIDTH, TOGGLE_HEIGHT, tone="green" if armed else "quiet", state=state).over(
        art.check_box(24, armed).at(21, middle),
        svg.text(caption, 38, middle, 15.5, IVORY, fit=TOGGLE_WIDTH - 46, align="left", filter=svg.shadow(1, 0.6)))


def bet_badge(side):
    """The amount begins 22 points before the picture's centre, and runs to the right (1) or the left (-1)."""
    return svg.canvas(176, 30, art.plate(140, 28).at(88 + side * 17, 15), art.coin(24).at(88 - side * 39, 15))


def total_badge():
    """The amount begins 25 points left of the picture's centre, and lies 3 points below it."""
    return svg.canvas(280, 46, art.plate(280, 40).at(140, 26), svg.text("Tổng cược", 62, 26, 18, GOLD, fit=92))


define.pictures("res/lieng", {
    f"button_{name}{2 if armed else 1}_{ending}.png": toggle(caption, armed, state)
    for name, caption in TOGGLES.items()
    for armed in (False, True)
    for ending, state in (("normal", "normal"), ("hover", "pressed"))
} | {
    "button_trai.png": bet_badge(1),
    "button_phai.png": bet_badge(-1),
    "button_tongcuoc.png": total_badge(),
    "text_sap.png": art.badge("Sáp", 112, 38, "red"),
    "text_lieng.png": art.badge("Liêng", 112, 38, "orange"),
    "text_anh.png": art.badge("Ảnh", 112, 38, "violet"),
})
define.picture("res/quorvel/07_gameplay/banchoi_bt_02.png", art.button(160, 75, tone="green"))
