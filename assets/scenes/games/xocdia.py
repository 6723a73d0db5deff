"""The Xóc Đĩa table. Each door's button covers the area on which the code lands its chips."""

from art.games import xocdia
from kit import art, define, nodes, ui
from kit.palette import GOLD, TONES

_WIDE, _NARROW = (236, 150), (174, 142)

# The names of the button, the total, the own stake and the highlight; the centre; the picture.
_DOORS = (
    ("Button_1", "Text_5", "Text_5_0", "wineffect_chan", 338, 407,
     xocdia.parity_door("CHẴN", "0, 2 hoặc 4 đỏ", "blue", *_WIDE)),
    ("Button_1_0", "Text_5_1", "Text_5_0_0", "wineffect_chan_0", 796, 407,
     xocdia.parity_door("LẺ", "1 hoặc 3 đỏ", "red", *_WIDE)),
    ("Button_3", "Text_5_2", "Text_5_0_1", "wineffect_chan_0_3", 295, 255, xocdia.pattern_door("4 XANH", 0, *_NARROW)),
    ("Button_3_0", "Text_5_2_0", "Text_5_0_1_0", "wineffect_chan_0_0", 477, 255,
     xocdia.pattern_door("4 ĐỎ", 4, *_NARROW)),
    ("Button_3_1", "Text_5_2_1", "Text_5_0_1_1", "wineffect_chan_0_1", 659, 255,
     xocdia.pattern_door("3 XANH", 1, *_NARROW)),
    ("Button_3_2", "Text_5_2_2", "Text_5_0_1_2", "wineffect_chan_0_2", 841, 255,
     xocdia.pattern_door("3 ĐỎ", 3, *_NARROW)),
)

# The button, its chip's multiple of the table bet, its tone and its place.
_CHIPS = (("Button_44", 1, "green", 565.64), ("Button_44_0", 2, "orange", 657.5),
          ("Button_44_1", 4, "violet", 747.5), ("Button_44_2", 8, "black", 836.5))


def _door(button, total, own, highlight, x, y, picture):
    half = picture.width / 2
    foot = y - picture.height / 2 + xocdia.STRIP_HEIGHT / 2 + 4
    return [nodes.button(button, picture, x, y),
            nodes.sprite(highlight, xocdia.highlight(picture.width + 10), x, y + 10, z=1),
            ui.text(total, "0", x - half + 28, foot, 16, align="left", width=half - 28, z=2),
            ui.text(own, "0", x + 19, foot, 16, GOLD, align="left", width=half - 30, z=2)]


def _coin(name, x, y, size):
    return nodes.node(name, x, y).add(nodes.sprite("xeng_xanh", xocdia.coin("blue", size)),
                                      nodes.sprite("xeng_do", xocdia.coin("red", size)))


def _bowl():
    centre = xocdia.BOWL_SIZE / 2
    spots = ((-25, 21), (22, 25), (-21, -25), (26, -20))
    return nodes.sprite("dia_open", xocdia.plate(), 568, 412.48, z=2).add(
        [_coin(f"FileNode_{index}", centre + x, centre + y, 42) for index, (x, y) in enumerate(spots)],
        nodes.sprite("dia_close", xocdia.cover(), centre, centre))


def _history():
    def counter(name, caption, tone, x):
        return [nodes.sprite("Legend", xocdia.coin(tone, 18), x, 91),
                ui.note("Caption", caption, x + 13, 91, 16, align="left"),
                ui.text(name, "00", x + 13 + 11 * len(caption) + 16, 91, 18)]

    return [ui.panel("History", 172, 62, 320, 100),
            ui.heading("HistoryTitle", "Lịch sử", 28, 91, 18, align="left"),
            counter("Text_25", "Chẵn", "blue", 146), counter("Text_25_0", "Lẻ", "red", 254),
            ui.well("HistoryWell", 172, 48, 304, 58),
            [_coin(f"Result_{index}", 37 + 24.5 * (index % 12), 60 - 25 * (index // 12), 22) for index in range(24)]]


def _chips():
    buttons = [nodes.button(name, xocdia.blank_chip(tone, 80), x, 125).add(
        ui.text("Text_35", "", 40, 41, 19, TONES[tone].edge, width=40)) for name, _, tone, x in _CHIPS]
    table = nodes.node("Panel_4", z=3).add(
        [nodes.image(f"Image_{value}", art.chip(f"x{value}", 84, tone), visible=False) for _, value, tone, _ in _CHIPS],
        nodes.node("Panel_4_0"))
    return [nodes.sprite("Sprite_15", xocdia.selector(), 565.64, 125), buttons, table]


def _controls():
    def button(name, caption, x, tone):
        return ui.button(name, caption, x, 42, 164, 56, tone)

    return [button("Button_7", "Hủy cược", 612, "red"), button("Button_16", "Gấp đôi", 790, "gold"),
            button("Button_15_0", "Bán chẵn", 580, "blue"), button("Button_15_1", "Bán lẻ", 754, "red"),
            button("Button_16_0", "Cân tất", 928, "gold"),
            button("Button_15_0_0", "Mua chẵn", 612, "blue"), button("Button_15_0_1", "Mua lẻ", 790, "red"),
            button("Button_16_0_0", "Xin làm cái", 1040, "green")]


define.scene("LayerXocDia.csb", ui.screen(
    [_door(*door) for door in _DOORS],
    _bowl(),
    _history(),
    _chips(),
    _controls(),
    nodes.sprite("Sprite_228", art.icon_button(None, 84), 568, 574, z=4),
    ui.heading("Text_30", "", 568, 576, 36, width=60, z=4),
    ui.text("Text_2", "Bạn đang xem, vui lòng chờ ván sau", 700, 138, 22, shadow=ui.SHADOW),
))
