"""The Chắn table and its cards. The buttons fill the bottom corners, which the fan and the rows leave free."""

from art.tables.chan_cards import FACES, FOLDER
from kit import define, nodes, ui

FACE_RISE = 254  # above the scene's origin, which is the pivot of a fan


def action(name, caption, column, row, tone):
    return ui.button(name, caption, 892 + 95 * column, 39 + 59 * row, 92, 56, tone)


def card(name, y):
    def mark(mark_name, x=0):
        return nodes.sprite(mark_name, f"{FOLDER}/{mark_name}.png", x, y)

    return nodes.node("ChanCard").add(nodes.image(name, f"{FOLDER}/{name}.png", 0, y), mark("CHAN_CARD_HOVER"),
                                      mark("CHAN_OVER"), mark("CHAN_TIME_BAR", -35))


define.scene("LayerGameChan.csb", ui.screen(
    nodes.sprite("Mat", "res/chan/mat.png", ui.CENTRE_X, ui.CENTRE_Y),
    action("ButtonAn", "Ăn", 0, 1, "green"),
    action("ButtonChiu", "Chíu", 1, 1, "violet"),
    action("ButtonU", "Ù", 2, 1, "red"),
    action("ButtonBoc", "Bốc", 0, 0, "blue"),
    action("ButtonDuoi", "Dưới", 1, 0, "orange"),
    action("ButtonDanh", "Đánh", 2, 0, "gold"),
    ui.button("ButtonXemNoc", "Xem nọc", 86, 39, 140, 56, "blue"),
))

for face in FACES:
    define.scene(f"CHAN_CARD_{face}.csb", card(f"CHAN_CARD_{face}", FACE_RISE))
define.scene("CHAN_CARD_BACK.csb", card("CHAN_CARD_BACK", 0))
