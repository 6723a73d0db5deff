"""The slot machine and one of its reels. The reels stand left of centre, clear of the floating button."""

from art.games.slot import lines, machine, symbols
from kit import art, define, nodes, ui
from kit.palette import WIN
from scenes.games.slot import panels

_REELS_X, _REELS_Y = panels.REELS_X, 361
_LEFT, _BOTTOM = _REELS_X - machine.WINDOW_WIDTH / 2, _REELS_Y - machine.WINDOW_HEIGHT / 2
_HEADER_Y = 602
_CONTROLS_X = 1020


def _header():
    """The code puts the jackpot into the second plate."""
    return [nodes.sprite("Header", art.bar(height=76), ui.CENTRE_X, _HEADER_Y, ui.WIDTH, 76),
            ui.icon_button("Button_1", "back", 48, _HEADER_Y + 1, 60),
            ui.plate("GoldPlate", 218, _HEADER_Y, 240, 42), ui.coin(120, _HEADER_Y, 30),
            ui.money("Text_1", "0", 144, _HEADER_Y, 24, align="left", width=180),
            ui.plate("JackpotPlate", 704, _HEADER_Y - 2, 380, 46),
            nodes.sprite("Jar", symbols.jar(), 526, _HEADER_Y - 1, scale=0.54),
            nodes.sprite("JackpotCaption", art.headline("HŨ THƯỞNG", 150, 38), 632, _HEADER_Y - 2)]


def _footer():
    def readout(name, caption, x, width, **keys):
        return [ui.note("Caption", caption, x, 72, 17), ui.well("Well", x, 35, width, 46),
                ui.money(name, "0", x, 35, 25, width=width - 20, **keys)]

    return [nodes.sprite("Footer", art.bar(height=96, edge="top"), ui.CENTRE_X, 48, ui.WIDTH, 96),
            ui.button("Button_6", "Chọn dòng", 120, 45, 180, 62, "blue"),
            readout("Text_1_0_0", "Số dòng", 290, 120), readout("Text_1_0", "Cược mỗi dòng", 460, 180),
            readout("Text_1_2", "Tổng cược", 675, 210), readout("Text_1_1", "Tiền thắng", 955, 310, color=WIN)]


def _controls():
    return [ui.icon_button("Button_2", "trophy", _CONTROLS_X - 68, 518, 56, "Top"),
            ui.icon_button("Button_3", "history", _CONTROLS_X, 518, 56, "Lịch sử"),
            ui.icon_button("Button_4", "help", _CONTROLS_X + 68, 518, 56, "Trợ giúp"),
            ui.button("Button_9", "Nhân đôi", _CONTROLS_X, 412, 190, 62, "orange"),
            ui.button("Button_7", "Tự quay", _CONTROLS_X, 336, 190, 62, "blue"),
            ui.button("Button_7_0", "Dừng tự quay", _CONTROLS_X, 336, 190, 62, "red"),
            nodes.button("Button_10", machine.spin_button(), _CONTROLS_X, 200, disabled=machine.spin_button("disabled"))]


def _line(number):
    rows = lines.rows(number)
    return nodes.sprite(f"line_{number}", lines.line(number), _REELS_X,
                        _REELS_Y + lines.ROW_HEIGHT * (1 - (min(rows) + max(rows)) / 2))


def _reels():
    """The code rolls each win up below them."""
    return [nodes.sprite("Cabinet", machine.cabinet(), _REELS_X, _REELS_Y),
            nodes.panel("Panel_3", _LEFT, _BOTTOM, machine.WINDOW_WIDTH, machine.WINDOW_HEIGHT, clip=True),
            nodes.node("Panel_Line").add(_line(number) for number in range(1, 21)),
            ui.heading("Text_1_1_0", "", 736, 127, 23, color=WIN, width=210)]


def _banner(name, caption, tone, emblem, **keys):
    return nodes.sprite(name, machine.announcement(caption, tone, emblem), _REELS_X, _REELS_Y + 10, **keys)


define.scene("LayerGameSlot.csb", ui.screen(
    nodes.image("Background", machine.hall(), ui.CENTRE_X, ui.CENTRE_Y, touch=True),
    _header(),
    _footer(),
    _controls(),
    _reels(),
    nodes.node("Panel_Text", _REELS_X, 311),
    _banner("Sprite_thanglon", "THẮNG LỚN", "violet", art.icon("trophy", 100)),
    _banner("Sprite_daphu", "ĐẬP HŨ", "red", symbols.jar()),
    _banner("Sprite_DaoVang", "ĐÀO VÀNG", "green", symbols.open_chest()),
    panels.line_panel(),
    panels.chest_panel(),
    panels.gamble_panel(),
    panels.top_panel(),
    panels.history_panel(),
    panels.help_panel(),
))

define.scene("NodeSlotColumn.csb", nodes.node("Reel").add(
    nodes.node(f"FileNode_{cell}", 0, lines.ROW_HEIGHT * (cell - 2)).add(
        nodes.sprite(f"Item_{index}", symbol) for index, symbol in enumerate(symbols.SYMBOLS))
    for cell in range(5)))
