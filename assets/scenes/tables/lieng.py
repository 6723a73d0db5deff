"""The Liêng table. Each turn button lies in the slot of the toggle that is closest to it in meaning."""

from kit import define, ui

define.scene("LayerGameLieng.csb", ui.screen(
    ui.button("ButtonBo", "Bỏ", 651, 48, 176, 62, "red"),
    ui.button("ButtonTo", "Tố", 836, 48, 176, 62, "orange"),
    ui.button("ButtonTheo", "Theo", 1021, 48, 176, 62, "green"),
    ui.button("ButtonXem", "Xem bài", 1021, 48, 176, 62, "blue"),
    ui.button("ButtonMua", "Mua bài", ui.CENTRE_X, 262, 200, 64),
))
