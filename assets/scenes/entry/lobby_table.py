"""The list of a game's tables. The code copies the two rows, and places them 76 points apart."""

from kit import art, define, nodes, svg, ui
from kit.palette import TONES, WHITE, alpha

_LIST_LEFT, _LIST_WIDTH = 28, 1080
_LIST_BOTTOM, _LIST_HEIGHT = 84, 426
_ROW_HEIGHT = 70
_BAR_WIDTH, _BAR_HEIGHT = 326, 8
_FOOTER_HEIGHT = 84

_NUMBER_X, _BET_X, _MINIMUM_X, _STATUS_X, _PLAYERS_X, _BAR_X = 70, 216, 380, 530, 660, 868


def _row_face(top, bottom):
    """Darker than other lists' rows, so that the grey texts stay legible."""
    return svg.canvas(64, _ROW_HEIGHT, svg.inset(64, _ROW_HEIGHT, 0.6, 12, svg.linear(top, bottom),
                                                 stroke=alpha("#7fa3ee", 0.3), stroke_width=1.2),
                      slice=(14, 14, 14, 14))


def _bar(name, paint, x, y):
    picture = svg.canvas(_BAR_WIDTH, _BAR_HEIGHT, svg.inset(_BAR_WIDTH, _BAR_HEIGHT, 0, 4, paint))
    return nodes.sprite(name, picture, x, y)


def _row(name, face):
    middle = _ROW_HEIGHT / 2
    return nodes.button(name, face, _LIST_WIDTH / 2, middle, _LIST_WIDTH, _ROW_HEIGHT,
                        pressed=art.row(height=_ROW_HEIGHT, look="selected")).add(
        ui.plate("Plate", _NUMBER_X, middle, 84, 44),
        ui.text("ID", "", _NUMBER_X, middle, 25, width=66),
        ui.coin(_BET_X - 52, middle, 26),
        ui.money("Bet", "", _BET_X - 32, middle, 25, align="left", width=130),
        ui.text("Min", "", _MINIMUM_X, middle, 23, width=150),
        ui.text("Status", "", _STATUS_X, middle, 22),
        _bar("BgBar", alpha(WHITE, 0.14), _BAR_X, middle).add(
            _bar("Bar", svg.linear(TONES["green"].light, TONES["green"].base), _BAR_WIDTH / 2, _BAR_HEIGHT / 2)),
        ui.text("Count", "", _PLAYERS_X, middle, 22),
        ui.icon("Enter", "right", _LIST_WIDTH - 28, middle, 22),
    )


def _title_bar():
    middle = ui.PAGE_BAR_HEIGHT / 2 + 1
    y = ui.HEIGHT - ui.PAGE_BAR_HEIGHT + middle
    return [
        nodes.image("Image_1", art.bar(height=ui.PAGE_BAR_HEIGHT), ui.CENTRE_X, y - 1, ui.WIDTH,
                    ui.PAGE_BAR_HEIGHT).add(
            ui.heading("Text_1", "", ui.CENTRE_X, middle, 34),
            [ui.divider(ui.CENTRE_X + side * 220, middle, 180) for side in (-1, 1)]),
        ui.icon_button("ButtonBack", "back", 56, y, 60),
        nodes.button("PanelRule", art.button(170, 52, "Luật chơi", "quiet", icon="book"), ui.WIDTH - 113, y),
    ]


def _footer():
    return [
        nodes.sprite("Footer", art.bar(height=_FOOTER_HEIGHT, edge="top"), ui.CENTRE_X, _FOOTER_HEIGHT / 2, ui.WIDTH,
                     _FOOTER_HEIGHT),
        ui.note("Hint", "Chạm vào một bàn để vào chơi", _LIST_LEFT + 4, 40, align="left"),
        nodes.button("Button_3", art.button(280, 64, "Chơi ngay", icon="play"), ui.CENTRE_X, 40),
        nodes.panel("PanelReset", ui.WIDTH - 208, 4, 190, 72, touch=True),
        nodes.button("Button_1_0", art.button(170, 52, "Làm mới", "blue", icon="refresh"), ui.WIDTH - 113, 40),
    ]


define.scene("LayerLobbyTable.csb", ui.screen(
    ui.backdrop(),
    _title_bar(),
    ui.column_header("Columns", {"Bàn": _NUMBER_X, "Mức cược": _BET_X - 16, "Xu tối thiểu": _MINIMUM_X,
                                 "Trạng thái": _STATUS_X, "Người chơi": _PLAYERS_X}, ui.CENTRE_X, 535, _LIST_WIDTH),
    nodes.scroll("ScrollView_1", _LIST_LEFT, _LIST_BOTTOM, _LIST_WIDTH, _LIST_HEIGHT).add(
        _row("Button_0", _row_face("#16295a", "#0f1e45")),
        _row("Button_1", _row_face("#0f1d42", "#0a1533")),
    ),
    _footer(),
))
