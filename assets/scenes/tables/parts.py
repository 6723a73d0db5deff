"""What the card tables share: the buttons below the hand, on either side of the bottom message line."""

from kit import ui

SECOND_X, MAIN_X = 880, 1045


def move(name, caption, x, tone="gold", width=150):
    return ui.button(name, caption, x, 40, width, 58, tone)


def sort(caption="Xếp bài"):
    return move("ButtonSort", caption, 285, "blue")


def shedding_moves():
    return [sort(), move("ButtonLeft", "Bỏ lượt", SECOND_X, "red"), move("ButtonPut", "Đánh", MAIN_X)]
