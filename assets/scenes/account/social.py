"""The friends, the top lists, the invite popup and the menu of a seated player."""

from kit import art, define, nodes, ui
from scenes.account.parts import TABS_Y, empty_notice, row

_WIDTH = 1088


def _presence(x):
    """Grey says away, and the green that covers it says online."""
    return nodes.checkbox("CheckBoxOnline", art.badge("Offline", 104, 32, "grey"), art.badge("Online", 104, 32, "green"),
                          x, 0, touch=False)


def _round_button(name, icon, tone, x):
    return ui.icon_button(name, icon, x, 0, 58, tone=tone, disabled=art.icon_button(icon, 58, tone, "disabled"))


def _actions(name, icon, tone):
    return [_presence(720), _round_button("ButtonChat", "chat", "blue", 950), _round_button(name, icon, tone, 1030)]


def _friend_row(*action):
    return row(_WIDTH, 100,
               nodes.sprite("Portrait", art.icon_button("user", 66), 54, 0),
               ui.text("TextName", "", 104, 17, 25, align="left", width=320),
               ui.coin(116, -19, 24), ui.money("TextGold", "", 134, -19, 21, align="left", width=280),
               ui.plate("Image1", 540, 0, 180, 40).add(ui.text("TextRank", "", 90, 20, 20, width=156)),
               _actions(*action))


def _top_row():
    """Every row is a copy of this one, so it carries no place of its own: the order of the rows ranks them."""
    return row(_WIDTH, 80,
               nodes.sprite("Portrait", art.icon_button("user", 58), 54, 0),
               ui.text("TextName", "", 104, 0, 25, align="left", width=290),
               ui.money("TextGold", "", 630, 0, 23, align="right", width=220),
               _actions("ButtonAdd", "invite", "green"))


def _page(title, tabs, rows, columns, notice, icon):
    return ui.screen(
        ui.page("Page", title),
        ui.tab("ButtonFriend", tabs[0], 450, TABS_Y, 226),
        ui.tab("ButtonOnline", tabs[1], 686, TABS_Y, 226),
        ui.column_header("Header", columns | {"Trạng thái": 720, "Thao tác": 990}, ui.CENTRE_X, 468, _WIDTH),
        (nodes.scroll(f"ScrollView{number}", 24, 8, _WIDTH + 10, 436).add(each) for number, each in enumerate(rows, 1)),
        empty_notice("TextNon", notice, icon, ui.CENTRE_X, 240))


def _invite():
    def rows(name):
        return nodes.scroll(name, 32, 34, 506, 392).add(row(
            496, 80,
            nodes.sprite("Portrait", art.icon_button("user", 54), 40, 0),
            ui.text("TextName", "", 80, 14, 23, align="left", width=270),
            ui.coin(90, -16, 20), ui.money("TextGold", "", 106, -16, 19, align="left", width=240),
            ui.button("ButtonMoi", "Mời", 424, 0, 112, 50, "green")))

    return ui.screen(ui.dim(), ui.popup("Window", "Mời chơi", 560, 540).add(
        ui.tab("ButtonLobby", "Phòng chờ", 154, 462, 240),
        ui.tab("ButtonFriend", "Bạn bè", 406, 462, 240),
        rows("ScrollView_1"), rows("ScrollView_2"),
        empty_notice("TextNon", "Chưa có ai để mời", "friends", 280, 230)))


def _user_menu():
    return ui.screen(ui.dim("Panel1", 0.3), ui.popup("Image_1", "Người chơi", 420, 260, close=None).add(
        ui.button("ButtonKetBan", "Kết bạn", 210, 160, 300, 62, "green", tag=2),
        ui.button("ButtonKick", "Mời ra khỏi bàn", 210, 78, 300, 62, "red", tag=0),
        ui.button("ButtonXoaBan", "Xóa bạn", 210, 160, 300, 62, "quiet", tag=1, visible=False),
        ui.button("ButtonChat", "Trò chuyện", 210, 78, 300, 62, "blue", tag=3, visible=False)))


define.scene("LayerFriend.csb", _page(
    "Bạn bè", ("Bạn của tôi", "Đang online"),
    (_friend_row("ButtonRemove", "trash", "red"), _friend_row("ButtonAdd", "invite", "green")),
    {"Người chơi": 156, "Danh hiệu": 540}, "Chưa có ai trong danh sách", "friends"))
define.scene("LayerTop.csb", _page(
    "Xếp hạng", ("Top đại gia", "Top cao thủ"), (_top_row(), _top_row()),
    {"Người chơi": 156, "Thành tích": 580}, "Bảng xếp hạng còn trống", "trophy"))
define.scene("LayerPopupInvite.csb", _invite())
define.scene("LayerPopupUserMenu.csb", _user_menu())
