"""The profile screen, the forms that change it, and the settings."""

from kit import art, define, nodes, svg, ui
from kit.palette import LOSS, MUTED, NIGHT_DEEP, TEXT, WIN
from scenes.account.parts import TABS_Y

_GAMES = ("Tiến Lên", "Xâm Lốc", "Phỏm", "Chắn", "Mậu Binh", "Ba Cây", "Xì Tố", "Liêng", "Xóc Đĩa")
_RESULTS = {"Thắng": (330, WIN), "Hòa": (510, TEXT), "Thua": (690, LOSS), "Bỏ cuộc": (970, MUTED)}


def _summary():
    """The code puts the avatar into the ring, and sets the width of the level's bar."""
    ring = svg.canvas(196, 196, svg.circle(98, 98, 93, NIGHT_DEEP, stroke=svg.GOLD_METAL, stroke_width=7))
    bar = art.button(40, 26, tone="green", radius=8)
    return [
        ui.panel("Summary", 157, 273, 266, 498),
        nodes.sprite("Ring", ring, 157, 400),
        ui.text("TextName", "", 157, 274, 26, width=236),
        ui.plate("ImageXu", 157, 226, 230, 38).add(ui.coin(20, 19), ui.money("TextXu", "", 128, 19, width=176)),
        ui.text("TextLevel", "", 157, 178, 21),
        ui.plate("Bg_BarLevel", 157, 146, 210, 32).set(image=art.plate(48, 32, radius=10)).add(
            nodes.sprite("Bar", bar, 4, 15, 202, 26, anchor=(0, 0.5))),
        ui.button("ButtonPassword", "Đổi mật khẩu", 157, 74, 220, 56, "blue"),
    ]


def _details():
    def line(index, icon, caption, *values, edit=None):
        y = 408 - 89 * index
        return [ui.icon("Icon", icon, 44, y, 30), ui.note("Caption", caption, 72, y, 21, align="left"),
                nodes.node("Value", 0, y).add(values),
                edit and ui.button(edit, "Sửa", 730, y, 104, 52)]

    def box(name, label, left, width, align="left", text_width=None):
        x = 18 if align == "left" else width / 2
        return ui.well(name, left + width / 2, 0, width, 56).add(
            ui.text(label, "", x, 28, 23, align=align, width=text_width or width - 36))

    return ui.panel("PanelInfo", 709, 254, 806, 460).add(
        # A long name shrinks before it reaches the floating button of the mini games.
        line(0, "user", "Tên nhân vật", box("Image_RealName", "Edit_RealName", 230, 430, text_width=272),
             edit="ButtonEdit_RealName"),
        line(1, "phone", "Điện thoại", box("Image_SDT", "Edit_SDT", 230, 430), edit="ButtonEdit_SDT"),
        line(2, "mail", "Email", box("Image_Email", "Edit_Email", 230, 430), edit="ButtonEdit_Email"),
        line(3, "calendar", "Ngày sinh",
             box("Image_NgaySinh_Day", "Edit_Day", 230, 124, "center"),
             box("Image_NgaySinh_Mon", "Edit_Day", 366, 124, "center"),
             box("Image_NgaySinh_Year", "Edit_Day", 502, 158, "center"), edit="ButtonEdit_NgaySinh"),
        line(4, "friends", "Giới tính",
             ui.icon_button("Button_GioiTinh1", "left", 257, 0, 54),
             box("Image_GioiTinh", "Text", 296, 298, "center"),
             ui.icon_button("Button_GioiTinh2", "right", 633, 0, 54)))


def _achievements():
    width, pitch = 1088, 47

    def game(index, name):
        return ui.row(f"Game{index}", width, pitch - 4, "alternate" if index % 2 else "plain",
                      y=(len(_GAMES) - 1 - index) * pitch).add(
            ui.text("Name", name, 40, 21, 23, align="left"),
            (ui.text(f"TextKQ_{column}", "0", x, 21, 23, color, width=150)
             for column, (x, color) in enumerate(_RESULTS.values())))

    columns = {"Trò chơi": 84} | {caption: x for caption, (x, _) in _RESULTS.items()}
    return [ui.column_header("Header", columns, ui.CENTRE_X, 466, width),
            nodes.scroll("ScrollView", 24, 18, width, len(_GAMES) * pitch).add(
                game(index, name) for index, name in enumerate(_GAMES))]


def _form(title, prompt, *holders):
    return ui.screen(ui.dim(), ui.popup("Image_1_0", title, 560, 380, title_name="Text_1").add(
        ui.body("TextContent", prompt, 280, 278, 480, 76, 23),
        holders,
        ui.button("ButtonCancel", "Hủy", 165, 72, 200, 62, "quiet"),
        ui.button("ButtonOk", "Đồng ý", 395, 72, 200, 62)))


def _settings():
    switches = (("AmThanh", "sound", "Âm thanh"), ("NhacNen", "music", "Nhạc nền"), ("Rung", "vibrate", "Rung"),
                ("SanSang", "check", "Tự động sẵn sàng"), ("MoiChoi", "invite", "Nhận lời mời chơi"),
                ("KetBan", "friends", "Nhận lời mời kết bạn"))
    return ui.screen(ui.dim(strength=0.3), ui.popup("Image_1", "Cài đặt", 490, 576, y=ui.CENTRE_Y - 14).add(
        (ui.row(f"Sprite_{name}", 426, 54, "alternate", 32, 468 - 60 * index).add(
            ui.icon("Icon", icon, 30, 27, 28),
            ui.text("Caption", caption, 58, 27, align="left"),
            nodes.button("Button_On", art.toggle(True), 370, 27),
            nodes.button("Button_Off", art.toggle(False), 370, 27))
         for index, (name, icon, caption) in enumerate(switches)),
        ui.button("ButtonLuatChoi", "Luật chơi", 135, 128, 206, 52, "blue"),
        ui.button("ButtonDieuKhoan", "Điều khoản", 355, 128, 206, 52, "blue"),
        ui.button("ButtonDangXuat", "Đăng xuất", 245, 62, 240, 56, "red")))


define.scene("LayerProfile.csb", ui.screen(
    # The settings, with the log-out, mirror the back button at the other end of the title bar.
    ui.page("Page", "Hồ sơ").add(
        ui.page_bar_button("ButtonSetting", "settings", ui.WIDTH - ui.PAGE_BAR_INSET)),
    nodes.node("Sprite_ThongTin").add(_summary(), _details()),
    nodes.node("Sprite_ThanhTich", visible=False).add(_achievements()),
    ui.tab("Button_ThongTin", "Thông tin", 450, TABS_Y, 226),
    ui.tab("Button_ThanhTich", "Thành tích", 686, TABS_Y, 226)))
define.scene("LayerPopupEdit.csb", _form("ĐỔI MẬT KHẨU", "", nodes.node("Image_3", 55, 148, 450, 60)))
define.scene("LayerPopupEditBirthday.csb", _form(
    "CẬP NHẬT NGÀY SINH", "Bạn vui lòng nhập Ngày Sinh mới",
    nodes.node("Image_3", 65, 148, 120, 60), nodes.node("Image_3_0", 215, 148, 120, 60),
    nodes.node("Image_3_1", 345, 148, 150, 60)))
define.scene("LayerPopupSetting.csb", _settings())
