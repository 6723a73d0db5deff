"""The Tài Xỉu window: the main panel with its keys and its chat, the small icon, and the pages."""

from art.games import floating, taixiu
from kit import art, define, nodes, props, ui
from kit.palette import BLACK, GOLD, MUTED, NIGHT_DEEP, WHITE
from scenes.games.floating import clock, list_page, window
from scenes.games.taixiu_pages import help_page, round_page, statistics_page

_WIDTH, _HEIGHT = 670, 370
_PLATE_X, _PLATE_Y = 335, 231
_KEYS_HEIGHT = 162


def _side(x, caption, sums, tone, area, light, button, bettors, total, amount, own):
    return [
        nodes.panel(area, x - 101, 124, 202, 200, image=art.well(), touch=True),
        nodes.sprite(light, art.rays(230), x, 288, visible=False),
        nodes.button(button, taixiu.side_name(caption, sums, tone), x, 286,
                     disabled=taixiu.side_name(caption, sums, tone, picked=True)),
        ui.icon("Bettors", "user", x - 84, 231, 17),
        ui.note(bettors, "(0)", x - 74, 231, 16, align="left", width=48),
        ui.money(total, "0", x + 90, 231, 22, align="right", width=114),
        ui.button(amount, "", x, 187, 180, 48, "green").add(ui.text("Text_1", "Đặt cược", 90, 26, 22, WHITE, width=156, shadow=ui.SHADOW)),
        ui.note("OwnCaption", "Đã đặt", x - 90, 143, 16, align="left"),
        ui.text(own, "0", x + 90, 143, 19, align="right", width=120)]


def _dice_area():
    def die(number, x, y):
        return nodes.node(f"FileNode_{number}", _PLATE_X + x, _PLATE_Y + y, visible=False).add(
            nodes.sprite(f"Sprite_{pips}", props.die(pips, taixiu.DIE_SIZE)) for pips in range(1, 7))

    return [
        nodes.node("tx_open_27", _PLATE_X, _PLATE_Y, 211, 227, anchor=(0.5, 0.5)).add(
            nodes.sprite("Plate", taixiu.plate(), 105.5, 113.5),
            ui.heading("Text_6_0", "00:00", 105.5, 115, 52, color=WHITE, width=170),
            ui.plate("tx_time_46", 105.5, 40, 76, 26),
            ui.text("Text_6", "00:00", 105.5, 41, 17, width=64),
            nodes.sprite("clock_bg", art.medal(size=56), 180, 188).add(ui.text("Text", "", 28, 29, 25, BLACK, width=34))),
        [die(number, x, y) for number, (x, y) in enumerate(taixiu.DICE_PLACES, 1)]]


def _strip():
    """Each mark lies where a tap asks for its round."""
    marks = [nodes.node(f"FileNode_4_{index}", 73 + 26 * index, 101, visible=False).add(
        nodes.sprite("tx_0", taixiu.mark(False, 22)), nodes.sprite("tx_1", taixiu.mark(True, 22))) for index in range(20)]
    return [ui.plate("PanelPhien", _WIDTH / 2, 101, 504, 34, touch=True).add(ui.note("Caption", "Cầu", 33, 17, 16)), marks]


def _tools():
    def tool(name, icon, caption, place, **keys):
        return ui.icon_button(name, icon, 105 + 92 * place, 56, 46, caption, **keys)

    return [tool("Button_1", "chart", "Thống kê", 0), tool("Button_1_0", "history", "Lịch sử", 1),
            tool("Button_2", "trophy", "Xếp hạng", 2), tool("Button_13_0", "eye", "Nặn: tắt", 3),
            tool("Button_13", "eye", "Nặn: bật", 3, tone="green", visible=False),
            tool("Button_3", "help", "Hướng dẫn", 4), tool("Button_12", "chat", "Trò chuyện", 5)]


def _keys():
    def rows(captions, width):
        per_row = len(captions) // 2
        return [ui.button(name, caption, 17 + (index % per_row + 0.5) * (width + 6), 131 - 47 * (index // per_row),
                          width, 44, "blue", size=22) for index, (name, caption) in enumerate(captions.items())]

    def panel(name, other_keys, *keys):
        return nodes.panel(name, 0, 0, _WIDTH, _KEYS_HEIGHT).add(
            keys, ui.button("Button_11", other_keys, 96, 34, 152, 46, "quiet"),
            ui.button("Button_11_0_0", "Hủy", 414, 34, 152, 46, "red"),
            ui.button("Button_11_0", "Đồng ý", 573, 34, 152, 46))

    quick = {"Button_8": "1K", "Button_8_0": "5K", "Button_8_1": "10K", "Button_8_2": "50K",
             "Button_8_3": "100K", "Button_8_5": "500K", "Button_8_6": "1M", "Button_8_7": "5M"}
    pad = {"Button_8": "1", "Button_8_0": "2", "Button_8_1": "3", "Button_8_2": "4", "Button_8_2_0": "5",
           "Button_8_2_1": "6", "Button_8_3": "7", "Button_8_5": "8", "Button_8_6": "9", "Button_8_7": "0",
           "Button_8_7_0": "000", "Button_8_7_1": ""}
    pad_keys = rows(pad, 100)
    pad_keys[-1].add(nodes.sprite("Icon", art.icon("back", 24, WHITE), 50, 24))
    return ui.panel("Bg_Button", _WIDTH / 2, -_KEYS_HEIGHT / 2 - 1, _WIDTH, _KEYS_HEIGHT, touch=True).add(
        panel("Panel_BTN", "Số khác", rows(quick, 126),
              ui.button("Button_8_4", "0 – 9", 599, 107.5, 100, 91, "quiet", size=24)),
        panel("Panel_NUM", "Chọn nhanh", pad_keys),
        _clear_button())


def _clear_button():
    """Its own line, under the caption, says what a clear leaves to be bet."""
    return ui.button("Button_7", "", 255, 34, 152, 46, "quiet").add(
        ui.text("Caption", "Xóa", 76, 30, 18, shadow=ui.SHADOW),
        ui.text("Text_4_1_0", "0", 76, 12, 14, MUTED, width=136))


def _chat():
    """Opened, it leaves the main panel where the small icon at the screen's right edge stays in sight."""
    width = 286
    return ui.panel("PanelChat", _WIDTH + 6 + width / 2, _HEIGHT / 2, width, _HEIGHT, touch=True).add(
        ui.heading("Title", "Trò chuyện", width / 2, _HEIGHT - 24, 22),
        ui.well("Image1", width / 2, 193, width - 20, 268).add(
            nodes.scroll("Lines", 8, 3, width - 32, 262).add(
                ui.body("Text1", "", 0, 0, width - 42, size=16, align="left", anchor=(0, 0)))),
        ui.field_frame("Image2", 118, 32, 220, 38),
        ui.button("ButtonSend", "Gửi", 256, 31, 48, 42, size=18),
        ui.close_button("ButtonClose", width - 24, _HEIGHT - 24, 38))


def _main_panel():
    return window("tx_bg", "TÀI XỈU", 450, 372, _WIDTH, _HEIGHT, "Button_4").add(
        ui.text("Text_1", "#0", 122, 342, 20, width=130),
        ui.coin(494, 342, 22), ui.money("Text_4_1", "0", 510, 342, 19, align="left", width=112),
        _side(122, "TÀI", "11 – 18 điểm", "red", "Panel_Tai", "tx_tai_3", "Button_6", "Text_2", "Text_4", "Button_5", "Text_4_2"),
        _side(548, "XỈU", "3 – 10 điểm", "cyan", "Panel_Xiu", "tx_xiu_4", "Button_9", "Text_2_0", "Text_4_0", "Button_5_0",
              "Text_4_0_0"),
        _dice_area(), _strip(), _tools(), _keys(), _chat(),
        nodes.button("Button_13_1", taixiu.bowl(), _PLATE_X, _PLATE_Y, visible=False, z=2),
        ui.text("Text_15", "", _PLATE_X, _PLATE_Y, 42, visible=False, z=3))


def _icon():
    """It keeps to the screen's edge, and its gain hangs below it, where nobody takes that for a seat's."""
    return nodes.button("Button_14", floating.taixiu(60), 1068, 506).add(
        clock("clock_bg_47", "Text_7", 54, 52, 23, visible=False),
        ui.plate("ImageName", 30, -13, 92, 24).add(ui.text("Text_12", "Đang chờ", 46, 13, 15, width=80)),
        ui.money("Text_14", "", 30, -38, 20, width=92, visible=False, outline={"color": NIGHT_DEEP, "width": 3}))


define.scene("LayerTaiXiu.csb", ui.screen(
    _icon(),
    _main_panel(),
    list_page("Image_top", "XẾP HẠNG TÀI XỈU", 700,
              [("TextId", "Hạng", 60, 70), ("TextName", "Người chơi", 270, 280), ("TextGold", "Tiền thắng", 520, 200, GOLD)]),
    list_page("Image_lichsu", "LỊCH SỬ ĐẶT CƯỢC", 1020,
              [("TextId", "Phiên", 65, 110), ("TextTime", "Thời gian", 245, 230), ("TextId_0", "Cửa đặt", 415, 80),
               ("TextId_0_0", "Kết quả", 510, 80), ("TextGold_0_0", "Tiền đặt", 625, 120), ("TextGold_0", "Hoàn trả", 750, 110),
               ("TextGold", "Thắng / thua", 880, 130, GOLD)]),
    round_page(), statistics_page(), help_page(),
    name="TaiXiu"))
