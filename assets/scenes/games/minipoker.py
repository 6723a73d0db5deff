"""The Mini Poker window and its three pages."""

from art.games import minipoker
from art.tables import cards
from kit import art, define, nodes, ui
from kit.palette import GOLD, WHITE
from scenes.games.floating import ROW_HEIGHT, list_page, window

_WIDTH, _HEIGHT = 525, 384

_HANDS = {
    "Thùng phá sảnh": "9-co 10-co J-co Q-co K-co", "Tứ quý": "8-bich 8-tep 8-ro 8-co 3-tep",
    "Cù lũ": "K-bich K-ro K-co 5-tep 5-ro", "Thùng": "2-tep 6-tep 9-tep J-tep A-tep",
    "Sảnh": "4-ro 5-bich 6-co 7-tep 8-ro", "Sám": "7-bich 7-ro 7-co 2-tep Q-ro",
    "Hai đôi": "4-bich 4-co 10-tep 10-ro A-bich", "Đôi J+": "J-bich J-co 3-ro 6-tep 9-bich",
}


def _card(name, x, y, faces, **keys):
    """One of the faces is shown at a time."""
    return nodes.node(name, x, y, **keys).add(
        nodes.sprite(str(number), face, visible=False) for number, face in enumerate(faces, 1))


def _reels():
    faces = [f"{cards.FOLDER}/{rank}_{suit}.png" for rank, suit in minipoker.DECK]
    blurs = [minipoker.blurred(index) for index in range(len(minipoker.RANKS))]
    names = ("FileNode_1_3", "FileNode_1_2", "FileNode_1", "FileNode_1_0", "FileNode_1_1")
    return nodes.panel("Panel_Card", 13.7, 112, 497.6, 145, image=art.felt(498, 145, 12), clip=True).add(
        [_card(name, 52.84 + 98 * column, 72.5, faces, scale=0.62),
         [_card(f"FileNode_0{column}_{row}", 0, 0, blurs) for row in range(3)]] for column, name in enumerate(names))


def _rail():
    pages = (("Button_32", "trophy", "Xếp hạng"), ("Button_33", "history", "Lịch sử"), ("Button_34", "help", "Hướng dẫn"))
    return ui.panel("Rail", -38, _HEIGHT / 2, 112, 264, touch=True, z=-1).add(
        ui.icon_button(name, icon, 48, 224 - 80 * index, 48, caption)
        for index, (name, icon, caption) in enumerate(pages))


def _rising_text(name, color):
    return ui.body(name, "", 0, 0, 260, 38, 26, color=color, shadow=ui.SHADOW, visible=False, z=2).add(
        nodes.sprite("Plate", art.plate(250, 38), 130, 18, z=-1))


def _main_panel():
    levels = [ui.tab(f"Button_{level}", "", 100 * level - 22, 52, 92, 52).add(ui.text("Text", label, 46, 27, 24, WHITE))
              for level, label in enumerate(("500", "5K", "50K"), 1)]
    return window("minipoker_bg", "MINI POKER", 440, 330, _WIDTH, _HEIGHT, "Button_40").add(
        _rail(),
        ui.note("JackpotCaption", "Quỹ thưởng", 160, 307, 19, align="right"),
        ui.plate("JackpotPlate", 270, 307, 200, 44), ui.coin(192, 307, 28),
        ui.money("Text_43", "", 270, 307, visible=False),  # the rolling counter shows the same amount
        ui.text("Text_1", "", 440, 307, 19, width=110),
        ui.divider(_WIDTH / 2, 271, 460),
        _reels(),
        ui.panel("LeverRail", _WIDTH + 26, _HEIGHT / 2, 96, 200, touch=True, z=-1),
        nodes.button("Button_4", art.blank(56, 150), _WIDTH + 35, 186).add(ui.heading("Caption", "Quay", 28, 10, 20)),
        ui.note("LevelCaption", "Mức cược", 178, 94, 16), levels,
        ui.button("Button_5", "Tự quay", 418, 52, 150, 54, "blue"),
        ui.button("Button_55", "Dừng quay", 418, 52, 150, 54, "red", visible=False),
        nodes.image("imgNoHu", art.banner("NỔ HŨ!", 440, 130), _WIDTH / 2, 88, z=1),
        _rising_text("Text_44", WHITE), _rising_text("Text_45", GOLD))


def _history_page():
    tiles = [minipoker.tile(*card) for card in minipoker.DECK]
    return list_page(
        "Image_top_0", "LỊCH SỬ QUAY", 900,
        [("TextTime", "Thời gian", 135, 240), ("TextGold", "Mức cược", 325, 110), ("TextGold_0", "Nhận về", 470, 150, GOLD),
         (None, "Bộ bài", 690, 0)],
        [_card(f"FileNode_{place}", 540 + 50 * place, ROW_HEIGHT / 2, tiles) for place in range(1, 6)])


def _help(name, stakes, **keys):
    hands = [ui.well("Hand", 205 + 406 * (index // 4), 226 - 62 * (index % 4), 396, 56).add(
        ui.heading("Name", hand, 14, 28, 19, align="left", width=140),
        [nodes.sprite("Card", art.mini_card(*card.split("-"), 37), 188 + 44 * place, 27) for place, card in enumerate(example.split())])
        for index, (hand, example) in enumerate(_HANDS.items())]
    text = (f"Chọn mức cược {stakes} Xu rồi kéo cần để nhận năm lá bài. Bấm Tự quay để máy quay liên tục "
            "cho đến khi bạn dừng hoặc hết Xu.\nThùng phá sảnh còn có cơ hội nổ quỹ thưởng của mức cược đang chơi.")
    return nodes.node(name, **keys).add(ui.body("Text", text, 408, 368, 790, 100, 21),
                                        ui.heading("Caption", "Các bộ bài thắng, từ cao xuống thấp", 408, 286, 22), hands)


define.scene("LayerMiniPoker.csb", ui.screen(
    _main_panel(),
    list_page("Image_top", "XẾP HẠNG MINI POKER", 980,
              [("TextTime", "Thời gian", 130, 230), ("TextName", "Người chơi", 345, 180), ("TextGold", "Mức cược", 500, 110),
               ("TextGold_0", "Nhận về", 640, 150, GOLD), ("TextName_0", "Bộ bài", 815, 170)]),
    _history_page(),
    ui.popup("Image_top_0_0", "HƯỚNG DẪN MINI POKER", 880, 510).add(
        nodes.scroll("ScrollView_2", 32, 30, 816, 430).add(
            _help("Image_7", "500, 5.000 hoặc 50.000"), _help("Image_7_0", "100, 1.000 hoặc 10.000", visible=False))),
    name="MiniPoker"))
