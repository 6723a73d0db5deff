"""The start-up loading layer and the popups of the modal layer."""

from kit import art, define, nodes, ui
from scenes.shared.rules_texts import RULES

QUICK_CHAT = [
    "Chào cả nhà!",
    "Chúc may mắn nhé!",
    "Nhanh lên nào, bạn ơi!",
    "Chờ mình một chút nhé.",
    "Bài đẹp quá đi!",
    "Bài xấu thế này thì chịu.",
    "Đánh hay lắm!",
    "Đen quá, ván sau gỡ lại!",
    "Làm ván nữa nhé?",
    "Cảm ơn, hẹn gặp lại!",
]


def scrolling_text(x, y, width, height, size, align):
    """A text of any length, from its bottom left corner. The code fits the inner area to it."""
    return nodes.scroll("ScrollView1", x, y, width, height).add(
        ui.body("TextContent", "", width / 2, height / 2, width - 28, height, size, align))


def dialog(panel_name, title, *buttons, close="ButtonClose", emblem=None):
    """A text, with an optional emblem over it, above a row of buttons, each given as (name, caption, tone)."""
    width, height, pitch = 600, 380, 250
    first = (width - pitch * (len(buttons) - 1)) / 2
    return ui.screen(
        ui.dim(strength=0.3),
        ui.popup(panel_name, title, width, height, close).add(
            ui.well("Well", width / 2, 219, width - 72, 214),
            emblem and [nodes.sprite("Glow", art.glow(170, 110), width / 2, 270, opacity=110),
                        nodes.sprite("Emblem", emblem, width / 2, 270)],
            scrolling_text(44, 118, width - 88, 112 if emblem else 202, 26, "center"),
            (ui.button(name, caption, first + pitch * index, 64, 220, 62, tone)
             for index, (name, caption, tone) in enumerate(buttons))))


def wait():
    return ui.screen(
        ui.dim(strength=0.3),
        ui.panel("Panel", ui.CENTRE_X, ui.CENTRE_Y, 280, 180),
        nodes.sprite("spinner_1", art.spinner(84), ui.CENTRE_X, ui.CENTRE_Y + 24),
        ui.text("TextContent", "", ui.CENTRE_X, ui.CENTRE_Y - 50, 25, width=240))


def rules():
    width, height, margin = 1040, 570, 34
    tab_width, tab_height, gap = 200, 41, 4
    inner_height = len(RULES) * (tab_height + gap) - gap
    text_x = margin + tab_width + 14
    text_width = width - margin - text_x
    return ui.screen(
        ui.dim(strength=0.3),
        ui.popup("Image_1_0", "Điều khoản", width, height, title_name="TextTitle", y=ui.CENTRE_Y - 16).add(
            nodes.list_view("ListView1", margin, margin, tab_width, inner_height, gap=gap).add(
                ui.tab(f"Button{index}", title, 0, 0, tab_width, tab_height, size=20)
                for index, title in enumerate(RULES)),
            ui.well("Well", text_x + text_width / 2, margin + inner_height / 2, text_width, inner_height),
            scrolling_text(text_x + 10, margin + 12, text_width - 20, inner_height - 24, 21, "left"),
            (nodes.label(f"Rule{index}", text, visible=False) for index, text in enumerate(RULES.values()))))


def quick_chat():
    width, height, gap, margin = 320, 44, 4, 34
    list_height = len(QUICK_CHAT) * (height + gap) - gap
    return ui.screen(
        nodes.panel("Panel1", 0, 0, ui.WIDTH, ui.HEIGHT, touch=True),
        ui.popup("Frame", "Trò chuyện", width + 2 * margin, list_height + 76, close=None).add(
            nodes.list_view("ListView1", margin, 28, width, list_height, gap=gap).add(
                ui.button(f"Phrase{index}", phrase, 0, 0, width, height, "quiet", size=21)
                for index, phrase in enumerate(QUICK_CHAT))))


def loading():
    return ui.screen(
        ui.backdrop(),
        nodes.sprite("Logo", "res/entry/logo.png", ui.CENTRE_X, 390),
        nodes.sprite("Spinner", art.spinner(64), ui.CENTRE_X, 210),
        ui.note("Caption", "Đang tải...", ui.CENTRE_X, 152, 22))


define.scene("LayerLoading.csb", loading())
define.scene("LayerPopupLoading.csb", wait())
define.scene("LayerPopupContent.csb", rules())
define.scene("LayerPopupChat.csb", quick_chat())
define.scene("LayerPopupEffect.csb", ui.screen())
define.scene("LayerPopupOk.csb", dialog("Image_1_0", "Thông báo", ("ButtonClose2", "Đóng", "gold")))
define.scene("LayerPopupRetry.csb", dialog(
    "Image_1_0", "Mất kết nối", ("ButtonOk", "Thử lại", "gold"), close=None, emblem=art.icon("warning", 72)))
define.scene("LayerPopupConfirm.csb", dialog(
    "Image_1_0", "Xác nhận", ("ButtonCancel", "Không", "quiet"), ("ButtonOk", "Đồng ý", "gold")))
define.scene("LayerPopupConfirm2.csb", dialog(
    "Image1", "Không đủ Xu", ("ButtonFree", "Xu miễn phí", "green"), ("ButtonPayment", "Nạp Xu", "gold"),
    emblem=art.coin(72)))
define.scene("LayerPopupConfirm3.csb", dialog(
    "Image1", "Hỗ trợ", ("ButtonFree", "Fanpage", "blue"), ("ButtonPayment", "Gọi hỗ trợ", "gold"),
    emblem=art.icon("phone", 72)))
