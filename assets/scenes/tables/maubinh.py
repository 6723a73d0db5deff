"""The Mậu Binh table."""

from kit import define, ui
from scenes.tables.parts import move, sort

define.scene("LayerGameBinh.csb", ui.screen(
    sort("Sắp xếp"),
    move("ButtonReset", "Xếp lại", 808, "red", 124),
    move("ButtonAuto", "Đặt hết", 936, "green", 124),  # lays the hand out as it is, without arranging it
    move("ButtonDone", "Xong", 1064, "gold", 124),
))
