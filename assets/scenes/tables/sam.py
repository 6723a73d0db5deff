"""The Sâm table. The buttons of the declaration lie between its time bar and the hand."""

from kit import art, define, nodes, ui
from scenes.tables.parts import shedding_moves

# One goes under the banner of a declaration that succeeded, chosen by a code whose meaning the server keeps.
CAPTIONS = {"Sprite_6": "Chúc mừng!", "Sprite_3": "Tuyệt vời!", "Sprite_7": "Xuất sắc!", "Sprite_4": "Quá hay!",
            "Sprite_5": "Cao thủ!"}

define.scene("LayerGameSam.csb", ui.screen(
    ui.button("ButtonSam", "Báo Sâm", 486, 318, 150, 58),
    ui.button("ButtonLeftSam", "Không báo", 650, 318, 150, 58, "quiet"),
    shedding_moves(),
    nodes.sprite("SamSuccessTitle", art.ribbon(480, 76, "Sâm thành công", "red"), 0, 20),
    *(nodes.sprite(name, art.headline(caption, 260, 54), 568, 280) for name, caption in CAPTIONS.items()),
))
