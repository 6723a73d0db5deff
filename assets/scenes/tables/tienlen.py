"""The Tiến Lên table. Its buttons lie below the hand, on either side of the bottom message line."""

from kit import define, ui

define.scene("LayerGameTLMN.csb", ui.screen(
    ui.button("ButtonSort", "Xếp bài", 285, 40, 150, 58, "blue"),
    ui.button("ButtonLeft", "Bỏ lượt", 880, 40, 150, 58, "red"),
    ui.button("ButtonPut", "Đánh", 1045, 40, 150, 58),
))
