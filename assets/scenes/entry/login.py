"""The login screen. The code moves the two field frames between its layouts, and shows one set of buttons."""

from kit import art, define, nodes, ui

_FRAME_WIDTH, _FRAME_HEIGHT = 492, 58
_LOGIN_X, _REGISTER_X = 737, 570
_HALF = 126  # from a form's middle to the middle of a half-width button


def _frame(name, y):
    return ui.field_frame(name, _LOGIN_X, y, _FRAME_WIDTH, _FRAME_HEIGHT)


def _button(name, caption, x, y, tone, icon=None, width=240, height=62, **keys):
    """The icon stands at the left end, clear of the title."""
    return ui.button(name, caption, x, y, width, height, tone, **keys).add(
        icon and nodes.sprite("Icon", art.icon(icon, 28, "#ffffff"), 38, height / 2 + 1))


# The card and the logo hang on the first frame, so that they move with the form.
_user_name = _frame("ImageText1", 410.1).add(
    ui.panel("Card", _FRAME_WIDTH / 2, -86, 552, 346, z=-1),
    nodes.sprite("Logo", "res/entry/logo.png", _FRAME_WIDTH / 2, 172),
)

_login = [
    _button("ButtonLogin", "Đăng nhập", _LOGIN_X - _HALF, 238, "gold"),
    _button("ButtonRegister", "Đăng ký", _LOGIN_X + _HALF, 238, "quiet"),
    _button("ButtonFacebook", "Đăng nhập bằng Facebook", _LOGIN_X, 169, "blue", "friends", _FRAME_WIDTH, 54),
    _button("ButtonPlayNow", "Chơi ngay", _LOGIN_X, 74, "green", "play", 300, 68),
    ui.note("TextCopyright", "© Tamberin. Chơi quá 180 phút một ngày sẽ ảnh hưởng xấu đến sức khỏe.", 20, 18, 15,
            align="left"),
]

_register = [
    ui.note("Text1", "Từ 6 đến 15 ký tự, chỉ gồm chữ không dấu và số", _REGISTER_X - 234, 359, 16, align="left"),
    ui.note("Text2", "Từ 6 ký tự trở lên, khác với tên tài khoản", _REGISTER_X - 234, 267, 16, align="left"),
    _button("ButtonRegSubmit", "Tạo tài khoản", _REGISTER_X - _HALF, 182, "gold"),
    _button("ButtonCancel", "Hủy", _REGISTER_X + _HALF, 182, "quiet"),
    _button("ButtonLoginShow", "Đã có tài khoản", _REGISTER_X - _HALF, 74, "blue", height=52),
    _button("ButtonHelp", "Hướng dẫn", _REGISTER_X + _HALF, 74, "quiet", height=52),
]

define.scene("LayerLogin.csb", ui.screen(
    nodes.image("Background", "res/entry/login_room.png", ui.CENTRE_X, ui.CENTRE_Y, touch=True),
    nodes.sprite("Girl", "res/entry/login_still_life.png", 232, 300, scale=0.96),
    _user_name,
    _frame("ImageText2", 319.08),
    _login,
    [widget.set(visible=False) for widget in _register],
    ui.note("Label1", "", ui.WIDTH - 20, 18, 15, align="right"),
))
