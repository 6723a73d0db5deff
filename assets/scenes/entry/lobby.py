"""The main lobby and the frame of its avatar."""

from kit import art, define, nodes, ui
from kit.palette import GOLD, alpha

_HEADER_HEIGHT, _FOOTER_HEIGHT = 76, 84
_LIST_HEIGHT = ui.HEIGHT - _HEADER_HEIGHT - _FOOTER_HEIGHT

_EMBLEM_BUTTON = 0  # opens nothing, so it shows only when the server asks for it
_SHELF = (4, 5, 3, 10, 6, 2, 8, 7, 9, 1, _EMBLEM_BUTTON)

_WELCOME = ("Chào mừng bạn đến với Tamberin!   •   Tiến Lên, Phỏm, Xâm Lốc, Mậu Binh, Chắn, Ba Cây, Liêng, Xì Tố "
            "và Xóc Đĩa đang chờ bạn.   •   Chúc bạn chơi vui và gặp nhiều may mắn!")


def _bar_button(name, icon, caption, x, bar_height, panel_width=None, **keys):
    """A captioned icon, over a larger touch panel when it has a width for one."""
    return [panel_width and nodes.panel(f"Panel{name}", x - panel_width / 2, 0, panel_width, bar_height, touch=True),
            ui.icon_button(f"Button{name}", icon, x, bar_height / 2 + 10, 48, caption, **keys)]


def _games():
    """The server's order moves the games to the grid. Those that it leaves out stay small, on a shelf above."""
    tiles = [nodes.button(f"ButtonGame{number}", f"res/entry/game{number}.png", 119 + 90 * place, 432, scale=0.43,
                          visible=number != _EMBLEM_BUTTON) for place, number in enumerate(_SHELF)]
    return nodes.scroll("ScrollView1", 44, _FOOTER_HEIGHT + 4, ui.WIDTH - 44, _LIST_HEIGHT,
                        direction="horizontal").add(tiles)


def _slot_rooms():
    """The code puts each jackpot below its machine, in the window of the stand."""
    def room(number, x, width=212, stand_height=125):
        return nodes.button(f"ButtonGame{number}", f"res/entry/room{number}.png", x, 14 + stand_height,
                            anchor=(0.5, 0)).add(
            nodes.sprite("Stand", f"res/entry/stand{number}.png", width / 2, 6 - stand_height / 2, z=-1))

    trial = room(0, 150).add(ui.heading("TextFree", "Miễn phí", 106, -89, 26))
    return nodes.scroll("ScrollView2", 0, _FOOTER_HEIGHT, ui.WIDTH, _LIST_HEIGHT, direction="horizontal",
                        visible=False).add(trial, room(1, 425), room(2, 700), room(3, 996, 240, 113))


def _header():
    def button(name, icon, caption, x, **keys):
        return _bar_button(name, icon, caption, x, _HEADER_HEIGHT, 84, **keys)

    mail_panel, mail = button("Mail", "mail", "Hộp thư", 1002)
    mail.add(nodes.sprite("noti", art.badge("!", height=22), 44, 38, visible=False))
    return nodes.image("ImageHeader", art.bar(height=_HEADER_HEIGHT), ui.CENTRE_X, ui.HEIGHT - _HEADER_HEIGHT / 2,
                       ui.WIDTH, _HEADER_HEIGHT).add(
        nodes.sprite("Logo", "res/entry/logo_small.png", 126, 39),
        button("FreeGold", "coin", None, 740, tone="green"),
        ui.text("Text_1", "Xu miễn phí", 740, 14, 15, shadow=ui.SHADOW),
        button("Event", "calendar", "Sự kiện", 832),
        button("Facebook", "globe", "Fanpage", 917),
        mail_panel, mail,
        button("Setting", "settings", "Cài đặt", 1087),
    )


def _news():
    """The text hangs by its right end, so that a long one passes through whole."""
    y = ui.HEIGHT - _HEADER_HEIGHT / 2 + 1
    return [
        nodes.panel("Panel2", 292, y - 17, 386, 34, image=art.plate(50, 34, radius=8), clip=True, touch=True).add(
            ui.text("Text1", _WELCOME, 0, 17, 18, align="right")),
        ui.icon_button("ButtonReport", "bell", 280, y, 46),
    ]


def _footer():
    def button(name, icon, caption, x, panel_width=100):
        return _bar_button(name, icon, caption, x, _FOOTER_HEIGHT - 4, panel_width)

    lines = ("line_1", "line_1_0", "line_1_0_0", "line_1_0_0_0", "line_1_0_0_0_0")
    return nodes.image("ImageFooter", art.bar(height=_FOOTER_HEIGHT, edge="top"), ui.CENTRE_X, _FOOTER_HEIGHT / 2,
                       ui.WIDTH, _FOOTER_HEIGHT).add(
        [nodes.panel(name, 610 + 104 * index, 16, 1, 48, fill=alpha(GOLD, 0.25)) for index, name in enumerate(lines)],
        button("Shop", "shop", "Cửa hàng", 766, panel_width=None),
        button("Friend", "friends", "Bạn bè", 870),
        button("Rank", "trophy", "Xếp hạng", 974),
        button("Support", "phone", "Hỗ trợ", 1078),
    )


def _profile():
    def add_mark(name, tone, **keys):
        return nodes.sprite(name, art.icon_button("plus", 36, tone), 206, 17, **keys)

    return [
        ui.text("TextName", "", 128, 62, 21, align="left", width=216, shadow=ui.SHADOW),
        ui.plate("ImageXu1", 234, 26, 220, 34).add(
            ui.coin(18, 17, 26),
            ui.money("TextXu", "0", 38, 17, 21, align="left", width=146),
            add_mark("ButtonAddXu", "green"),
            add_mark("ButtonAddXu1", "blue", visible=False),
        ),
        nodes.panel("PanelUser", 120, 46, 232, 36, touch=True),
        nodes.panel("PanelXu", 120, 4, 232, 42, touch=True),
    ]


def _tab_button(name, caption, icon, tone, **keys):
    return nodes.button(name, art.button(210, 62, caption, tone, icon=icon), 482, 40, **keys)


define.scene("SceneLobby.csb", ui.screen(
    nodes.image("Background", "res/entry/lobby_room.png", ui.CENTRE_X, ui.CENTRE_Y, touch=True),
    _games(),
    _slot_rooms(),
    _header(),
    _news(),
    _footer(),
    _profile(),
    _tab_button("ButtonSlot", "Quay Slot", "crown", "gold"),
    _tab_button("ButtonCard", "Game bài", "dice", "green", visible=False),
    ui.icon_button("Button_2", "gift", 662, 50, 48, "Đổi thưởng", "red"),
))

define.scene("NodeLobbyAvatar.csb", nodes.node("LobbyAvatar").add(
    nodes.panel("Panel1", -44, -44, 88, 88, touch=True),
    nodes.sprite("Ring", "res/entry/avatar_ring.png", z=2),
))
