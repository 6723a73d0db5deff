"""The Phỏm table. Its five moves share two places, since a turn never offers more than two of them."""

from kit import define, ui

LEFT, RIGHT = 880, 1045

define.scene("LayerGamePhom.csb", ui.screen(
    ui.button("ButtonSort", "Xếp bài", 285, 40, 150, 58, "blue"),
    ui.button("ButtonPick", "Bốc", LEFT, 40, 150, 58, "green"),
    ui.button("ButtonSend", "Gửi bài", LEFT, 40, 150, 58, "green"),
    ui.button("ButtonPut", "Đánh", RIGHT, 40, 150, 58),
    ui.button("ButtonEat", "Ăn", RIGHT, 40, 150, 58, "orange"),
    ui.button("ButtonDown", "Hạ phỏm", RIGHT, 40, 150, 58),
))
