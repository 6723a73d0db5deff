"""The reward exchange with its mailbox, and the events."""

from art.account.shop_goods import phone_card, smartphone
from kit import art, define, nodes, ui
from kit.palette import GOLD, WIN
from scenes.account.parts import TABS_Y, empty_notice, row, side_note

_WIDTH = 1088
_HEADINGS_Y = 468
_CARRIERS = {"Viettel": "red", "Vinaphone": "blue", "Mobifone": "violet"}
_FACE_VALUES = ("20K", "50K", "100K", "200K", "500K")
_EXCHANGE_COLUMNS = {"Text_73": ("Người chơi", 170), "Text_74": ("Phần thưởng", 392), "Text_75": ("Giá (Xu)", 570),
                     "Text_76": ("Trạng thái", 716), "Text_77": ("Thời gian", 984)}


def _holder(name, *children):
    return nodes.scroll(name, 0, 0, ui.WIDTH, 490, visible=False).add(children)


def _phone_cards():
    def card(line, carrier, column, value):
        return nodes.button(f"Button_{line * len(_FACE_VALUES) + column}",
                            phone_card(carrier, value, _CARRIERS[carrier], 146, 140),
                            97 + 158 * column, 414 - 160 * line).add(
            ui.money("Text_26", "", 73, 25, 20, width=132))

    return _holder(
        "ScrollView_Card",
        (card(line, carrier, column, value)
         for line, carrier in enumerate(_CARRIERS) for column, value in enumerate(_FACE_VALUES)),
        side_note("Đổi thẻ cào", "Chọn thẻ muốn đổi, rồi theo dõi yêu cầu của bạn ở mục Giao dịch.",
                  art.medal(size=128, icon="gift")))


def _goods():
    def item(index, name, tone, label, price):
        return nodes.button(f"Button_{index}", art.panel(), 214 + 398 * index, 254, 380, 460).add(
            nodes.sprite("Picture", smartphone(tone), 190, 300),
            ui.text("Name", name, 190, 138, 32),
            ui.plate("Plate", 190, 68, 300, 52),
            ui.money(label, price, 190, 68, 28, width=270))

    return _holder(
        "ScrollView_VatPham",
        item(0, "iPhone 7", "orange", "Text_26", "225.000.000 Xu"),
        item(1, "Galaxy S7 Edge", "cyan", "Text_26_0", "212.500.000 Xu"),
        side_note("Đổi hiện vật", "Hãy cập nhật số điện thoại trong hồ sơ để chúng tôi liên hệ trao quà.",
                  art.medal(size=128, icon="mobile")))


def _list(name, *cells, **keys):
    return nodes.scroll(name, 24, 8, _WIDTH + 10, 436, visible=False).add(
        row(_WIDTH, 100, ui.heading("stt", "", 40, 0, 24), cells, **keys))


def _exchanges(name):
    player, item, price, status, time = (x for _, x in _EXCHANGE_COLUMNS.values())
    return _list(name,
                 ui.text("Text_0", "", player, 0, width=190), ui.text("Text_1", "", item, 0, 21, width=220),
                 ui.money("Text_2", "", price, 0, 21, width=124), ui.text("Text_3", "", status, 0, 21, WIN, width=140),
                 ui.note("Text_4", "", time, 0, 19, width=190))


def _mailbox():
    return _list("ScrollView_Mail",
                 nodes.sprite("mail", art.icon_button("mail", 54, "red"), 104, 0),
                 ui.heading("Text_0", "", 150, 0, 23, align="left", width=200),
                 ui.text("Text_1", "", 370, 0, 23, align="left", width=410),
                 ui.note("Hint", "Đọc thư", 1020, 0, 20, align="right"), ui.icon("Arrow", "right", 1046, 0, 24),
                 touch=True)


def _headings(columns, align):
    """The code shows and hides only the headings, so the strip behind them hangs on the first."""
    first, *rest = (ui.text(name, caption, 24 + x, _HEADINGS_Y, 19, GOLD, align, 160, height=40, fit=None,
                            visible=False)
                    for name, (caption, x) in columns.items())
    left = first.keys["x"] - (80 if align == "center" else 0)
    return [first.add(ui.column_header("Strip", {}, ui.CENTRE_X - left, 20, _WIDTH, z=-1)), rest]


def _exchange():
    captions = {"DoiThe": "Thẻ cào", "HienVat": "Hiện vật", "GiaoDich": "Giao dịch", "DanhSach": "Danh sách",
                "HomThu": "Hộp thư"}
    tabs = [ui.tab(f"Button{name}", caption, 128 + 220 * index, TABS_Y, 208)
            for index, (name, caption) in enumerate(captions.items())]
    tabs[-1].add(nodes.sprite("noti", art.badge("!", height=26), 196, 44, visible=False))
    return ui.screen(
        ui.page("Page", "Đổi thưởng"), tabs,
        _headings(_EXCHANGE_COLUMNS, "center"),
        _headings({"Text_314": ("Người gửi", 150), "Text_315": ("Tiêu đề", 370)}, "left"),
        _phone_cards(), _goods(), _exchanges("ScrollView_GiaoDich"), _exchanges("ScrollView_DanhSach"), _mailbox(),
        empty_notice("TextNon", "Chưa có gì ở đây", "list", ui.CENTRE_X, 240))


def _events():
    pitch, tones = 92, ("red", "green", "blue", "violet", "orange")
    return ui.screen(ui.popup("Image_1_0", "Sự kiện", 600, 550, y=ui.CENTRE_Y - 12).add(
        nodes.scroll("ScrollView1", 32, 32, 536, pitch * len(tones)).add(
            row(536, pitch,
                nodes.sprite("Emblem", art.medal(size=66, tone=tone, icon="gift"), 46, 0),
                ui.heading("Title", "", 92, 16, 24, align="left", width=390),
                ui.text("Content", "", 92, -17, 19, align="left", width=390),
                ui.icon("Arrow", "right", 510, 0, 24),
                name=f"Item{index}", y=pitch * (len(tones) - index - 0.5), touch=True)
            for index, tone in enumerate(tones)),
        empty_notice("TextNoItem", "Hiện chưa có sự kiện nào", "calendar", 300, 260)))


define.scene("LayerDoiThuong.csb", _exchange())
define.scene("LayerEvent.csb", _events())
