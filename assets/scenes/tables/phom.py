"""The Phỏm table. Its five moves share two places, since a turn never offers more than two of them."""

from kit import define, ui
from scenes.tables.parts import MAIN_X, SECOND_X, move, sort

define.scene("LayerGamePhom.csb", ui.screen(
    sort(),
    move("ButtonPick", "Bốc", SECOND_X, "green"),
    move("ButtonSend", "Gửi bài", SECOND_X, "green"),
    move("ButtonPut", "Đánh", MAIN_X),
    move("ButtonEat", "Ăn", MAIN_X, "orange"),
    move("ButtonDown", "Hạ phỏm", MAIN_X),
))
