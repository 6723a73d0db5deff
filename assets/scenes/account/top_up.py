"""The payment screen and the wheel of free Xu."""

from art.account.shop_goods import treasure
from kit import art, define, nodes, svg, ui
from kit.palette import BLACK, BROWN, CRIMSON, GOLD, INK, IVORY, MUTED, WHITE, alpha
from scenes.account.parts import TABS_Y, side_note

_CARRIERS = ("Viettel", "Mobifone", "Vinaphone")
_CARD_FACES = (10, 20, 30, 50, 100, 200, 300, 500)  # in thousands of đồng
_OFFER_WIDTH = 776

# Where the code stops the strip for each prize, in steps, and where it starts and ends its run.
_STOPS = dict(zip((*range(1, 11), 0), (754, 800, 846, 894, 942, 988, 1034, 1082, 1129, 1175, 1222)))
_STRIP_START, _STRIP_END = -1210, 1550
_CELL_PITCH = 46.85
_WINDOW = (181, 188)


def _thousands(amount):
    return f"{amount:,}".replace(",", ".")


def _tab_panel(number, title, note, *children):
    return nodes.node(f"PanelTab{number}", visible=False).add(
        children, side_note(title, note, treasure(3, 190, 150)))


def _carriers(first, x, y, width):
    return [ui.tab(f"Button{first + index}", name, x + index * (width + 8), y, width, 52, size=20)
            for index, name in enumerate(_CARRIERS)]


def _card_tab():
    rates = ui.panel("Rates", 190, 254, 332, 460).add(
        ui.column_header("Header", {"Mệnh giá": 76, "Nhận được": 222}, 166, 426, 304),
        (ui.row("Rate", 304, 44, "alternate" if index % 2 else "plain", 14, 356 - 48.6 * index).add(
            ui.text("Face", f"{face}.000đ", 124, 22, 21, align="right"),
            ui.money(f"Edit_Gold{index}", "", 290, 22, 21, align="right", width=150))
         for index, face in enumerate(_CARD_FACES)))
    form = ui.panel("Form", 586, 254, 428, 460).add(
        ui.note("Caption", "Chọn nhà mạng", 214, 426, 20),
        _carriers(1, 82, 374, 124),
        ui.note("Caption", "Mã thẻ", 42, 316, 20, align="left"), nodes.node("Image_3", 39, 238, 350, 60),
        ui.note("Caption", "Số seri", 42, 208, 20, align="left"), nodes.node("Image_3_0", 39, 130, 350, 60),
        ui.button("ButtonNap", "Nạp thẻ", 214, 66, 240, 64))
    return _tab_panel(1, "Nạp bằng thẻ", "Chọn nhà mạng, rồi nhập mã thẻ và số seri in trên thẻ cào.", rates, form)


def _sms_offers(faces, top, pitch):
    height = pitch - 8
    columns = {"Mệnh giá": 76, "Nhận được": 226, "Mức thường": 370, "Cú pháp": 580}
    return [ui.column_header("Header", columns, 24 + _OFFER_WIDTH / 2, top - 20, _OFFER_WIDTH),
            (nodes.button(f"Button{index + 1}", art.row(), 24 + _OFFER_WIDTH / 2, top - 44 - pitch * (index + 0.5),
                          _OFFER_WIDTH, height).add(
                ui.text("Face", f"{face}.000đ", 76, height / 2, 24),
                ui.money("Text_71", "", 226, height / 2, 24, width=150),
                ui.note("Text_71_2", "", 370, height / 2, 20, width=120),
                ui.plate("Plate", 574, height / 2, 264, 40),
                ui.text("Keyword", "", 574, height / 2, 18, width=240),
                nodes.sprite("Send", art.icon_button("send", 50, "green"), 742, height / 2))
             for index, face in enumerate(faces))]


def _store_tab():
    products = (
        nodes.button(f"Button{index + 1}", art.panel(), 148 + 264 * index, 254, 248, 460).add(
            nodes.sprite("Picture", treasure(index + 2), 124, 310),
            ui.money("Amount", f"{_thousands(amount)} Xu", 124, 186, 34),
            nodes.sprite("Buy", art.button(180, 62, "Mua", "green"), 124, 84))
        for index, amount in enumerate((10_000, 20_000, 50_000)))
    return _tab_panel(4, "Mua gói Xu", "Thanh toán qua cửa hàng ứng dụng. Xu được cộng sau khi giao dịch được xác nhận.",
                      products)


def _payment():
    sms_note = "Chạm vào một gói để mở tin nhắn đã soạn sẵn, rồi gửi đi. Phí trừ vào tài khoản điện thoại."
    tabs = (("Thẻ cào", 263.5), ("Tin nhắn SMS", 497.6), ("SMS Plus", 497.6), ("Cửa hàng", 731.7))
    return ui.screen(
        ui.page("Page", "Nạp Xu"),
        ui.note("Caption", "Hình thức", 28, TABS_Y, 22, align="left"),
        (ui.tab(f"ButtonTab{number}", caption, x, TABS_Y, 226) for number, (caption, x) in enumerate(tabs, 1)),
        _card_tab(),
        _tab_panel(2, "Nạp bằng SMS", sms_note, _sms_offers((5, 10, 15), 484, 140)),
        _tab_panel(3, "Nạp bằng SMS", sms_note, _carriers(11, 151, 458, 253), _sms_offers((10, 20, 50, 100), 422, 89.5)),
        _store_tab())


def _cell(caption, color):
    width = _WINDOW[0]
    return svg.canvas(width, 47, svg.rect(12, 46, width - 24, 1, 0, alpha(BROWN, 0.3)),
                      art.coin(24).at(30, 23.5), svg.text(caption, 106, 23.5, 29, color, fit=110))


def _strip(name, prize_step):
    """With the strip at a prize's stop, that prize's cell lies in the middle of the window. A question mark lies
    there before the spin, and at the stop of a prize that the wheel does not have."""
    order = list(_STOPS)
    first_stop = _STOPS[order[0]]

    def place_of(y):
        return round((y - first_stop) / _CELL_PITCH)

    blanks = {place_of(y): y for y in (_STRIP_START, 0)}

    def cell(place):
        steps = order[place % len(order)]
        if place in blanks:
            return nodes.sprite("Cell", _cell("? ? ?", CRIMSON), 0, _WINDOW[1] / 2 - blanks[place])
        y = _STOPS[steps] if 0 <= place < len(order) else first_stop + place * _CELL_PITCH
        return nodes.sprite(f"Prize{steps * prize_step}" if 0 <= place < len(order) else "Cell",
                            _cell(_thousands(steps * prize_step), CRIMSON if steps == 10 else INK),
                            0, _WINDOW[1] / 2 - y)

    return nodes.node(name).add(cell(place) for place in range(place_of(_STRIP_START) - 2, place_of(_STRIP_END) + 3))


def _wheel():
    width, height = _WINDOW
    glass = svg.canvas(
        width + 36, height + 16,
        svg.rect(18, 8, width, height, 0, svg.linear(alpha(BLACK, 0.72), (0.36, alpha(BLACK, 0.1)), (0.5, alpha(WHITE, 0)),
                                                     (0.64, alpha(BLACK, 0.1)), alpha(BLACK, 0.72))),
        svg.rect(15, 5, width + 6, height + 6, 10, stroke=svg.GOLD_METAL, stroke_width=7),
        svg.rect(19, height / 2 - 15.5, width - 2, 47, 3, stroke=CRIMSON, stroke_width=2),
        [svg.path(f"M{x} {height / 2 - 5}l{side * 24} 13l{-side * 24} 13Z", CRIMSON, stroke=GOLD, stroke_width=2,
                  stroke_linejoin="round") for x, side in ((3, 1), (width + 33, -1))])
    labels = ("Text_4", "Text_4_0", *(f"Text_4_0_{index}" for index in range(9)))
    return ui.screen(ui.dim(), ui.popup("Image_1_0", "Quay số may mắn", 540, 540, x=ui.CENTRE_X - 10).add(
        ui.well("Prizes", 118, 262, 172, 456),
        ui.heading("Heading", "Giải thưởng", 118, 464, 22),
        ([ui.coin(56, 60 + 36.5 * steps, 20),
          ui.text(name, "", 190, 60 + 36.5 * steps, 21, GOLD if steps == 10 else IVORY, "right")]
         for steps, name in enumerate(labels)),
        nodes.sprite("Glow", art.glow(300), 364, 352, opacity=120),
        nodes.node("Machine", 364, 352, scale=1.25).add(
            nodes.panel("Panel_2", -width / 2, -height / 2, width, height, fill=IVORY, clip=True).add(
                nodes.node("number_4", width / 2, _STRIP_START).add(_strip("number_4_0", 100), _strip("number_4_1", 1000))),
            nodes.sprite("Glass", glass)),
        ui.money("Text_31", "", 364, 190, 34, width=270),
        ui.text("Text_1000", "", 364, 142, 23, MUTED),
        ui.button("ButtonClose2", "Quay", 364, 74, 230, 68, "green")))


define.scene("LayerIAP.csb", _payment())
define.scene("LayerFreeXu.csb", _wheel())
