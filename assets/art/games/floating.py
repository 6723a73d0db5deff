"""The round emblems of the floating button, of its menu and of the closed Tài Xỉu window."""

from kit import art, props, svg
from kit.palette import TONES


def emblem(caption, tone, size, *things):
    """The things are drawn in a box 80 wide, above the caption."""
    return svg.canvas(80, 80, art.icon_button(None, 76, tone).at(40, 38), things,
                      art.badge(caption, 80, 25, "black").at(40, 67)).fitted(size, size)


def _dice(x, y, size):
    return [props.die(5, size).at(x - size * 0.42, y + 2, rotate=-14), props.die(1, size).at(x + size * 0.42, y, rotate=12)]


def main_button():
    """It floats over every screen, so it is no larger than a finger needs, and its caption stays inside."""
    return art.icon_button(None, 48, "violet").over(*_dice(24, 17, 17),
                                                    svg.text("MINI", 24, 33, 12, outline=TONES["violet"].edge))


def taixiu(size):
    return emblem("TÀI XỈU", "red", size, _dice(40, 35, 30))


def minipoker(size):
    return emblem("POKER", "green", size, props.fan(props.cards("Q-tep K-ro A-bich", 26), 40, 32, 20, 40))
