"""The Mậu Binh table. Its buttons lie below the hand, on either side of the bottom message line."""

from kit import define, ui

define.scene("LayerGameBinh.csb", ui.screen(
    ui.button("ButtonSort", "Sắp xếp", 285, 40, 150, 58, "blue"),
    ui.button("ButtonReset", "Xếp lại", 808, 40, 124, 58, "red"),
    ui.button("ButtonAuto", "Tự động", 936, 40, 124, 58, "green"),
    ui.button("ButtonDone", "Xong", 1064, 40, 124, 58),
))
