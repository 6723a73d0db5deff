"""The panels that open over the slot machine. Each dims it and swallows its touches."""

from art.games.slot import lines, machine, symbols
from kit import art, nodes, props, ui
from kit.palette import GOLD, MUTED, TEXT, WIN

REELS_X = 462

_HELP = """• Chọn từ 1 đến 20 dòng. Mỗi dòng tốn một mức cược của phòng.
• Tiền thắng được cộng ngay khi các cột dừng lại.
• Một lượt quay có thể đem lại lượt quay miễn phí, trò Đào vàng hoặc cả hũ thưởng.
• Đào vàng: mở rương để tìm 10 phần thưởng. Chìa khóa không làm mất lượt.
• Nhân đôi: sau khi thắng, chọn một trong hai lá bài, tối đa 3 lần. Chọn sai thì mất tiền thắng.
• Phòng chơi thử không trừ và không cộng Xu."""


def _modal(name, *children):
    return ui.dim(name, 0.7, visible=False).add(children)


def _window(title, width, height, x=ui.CENTRE_X, close="BtnClose"):
    return ui.popup("Window", title, width, height, close=close, x=x, y=300)


def line_panel():
    def buttons(number):
        x, y = 94 + 134 * ((number - 1) % 5), 408 - 82 * ((number - 1) // 5)
        return [nodes.button(f"Button_{number}", lines.tile(number), x, y),
                nodes.button(f"Button_{number}_0", lines.tile(number, on=False), x, y)]

    choices = (("Button_66_2", "Dòng chẵn", "blue"), ("Button_66_1", "Dòng lẻ", "blue"),
               ("Button_66", "Tất cả", "gold"), ("Button_66_0", "Bỏ chọn", "quiet"))
    return _modal("Panel_SelectLine", _window("Chọn dòng", 724, 510, REELS_X).add(
        [buttons(number) for number in range(1, 21)],
        [ui.button(name, caption, 113 + 166 * index, 68, 156, 58, tone)
         for index, (name, caption, tone) in enumerate(choices)]))


def chest_panel():
    def chest(number):
        return nodes.node(f"Img_{number}", 86 + 120 * (number % 6), 440 - 90 * (number // 6)).add(
            nodes.button("Btn_0", symbols.chest().fitted(96, 96), disabled=art.blank()),
            nodes.sprite("Img", symbols.open_chest().fitted(96, 96)).add(
                ui.plate("Plate", 48, 20, 104, 26), ui.money("Text", "", 48, 20, 19, width=92)),
            nodes.sprite("Key", symbols.key().fitted(90, 90)))

    side = 1012
    return _modal(
        "Panel_DaoVang",
        _window("Đào vàng", 772, 540, 420, None).add(chest(number) for number in range(30)),
        ui.panel("Counts", side, 300, 224, 330),
        nodes.sprite("Emblem", symbols.open_chest(), side, 388),
        [ui.text(name, "", side, y, 21, color, width=190)
         for name, y, color in (("Text_4", 290, TEXT), ("Text_4_0_0", 235, GOLD), ("Text_4_0", 180, WIN))],
        [ui.divider(side, y, 180) for y in (262, 207)],
        ui.panel("Panel_2", 420, 300, 700, 120, "green"),
        ui.heading("Text_4_1", "", 420, 300, 30, width=650))


def gamble_panel():
    """The code lays the faces over the two cards."""
    def amount(name, text_name, caption, y, color):
        return ui.well(name, 260, y, 300, 100).add(
            ui.note("Caption", caption, 150, 74, 20), ui.money(text_name, "0", 150, 36, 34, color=color, width=270))

    def mark(name, caption, tone):
        return nodes.sprite(name, art.banner(caption, 300, 84, tone), 765, 222)

    return _modal(
        "Panel_x2", ui.popup("Window", "Nhân đôi", 1010, 500, close=None, y=310),
        amount("Button_26", "Text_2", "Tiền đang cược", 436, GOLD),
        amount("Button_27", "Text_2_0", "Chọn đúng sẽ nhận", 318, WIN),
        ui.body("Hint", "Chọn một trong hai lá bài.\nBạn được nhân đôi tối đa 3 lần.", 260, 206, 340, 70, 20, color=MUTED),
        nodes.sprite("Heap", art.blank(340, 90).over(*props.coin_heap(170, 66, 4, 34)), 260, 130),
        ui.heading("Or", "hoặc", 765, 377, 28),
        [nodes.button(name, machine.card_back(), x, 377) for name, x in (("Button_22", 586), ("Button_22_0", 945))],
        nodes.sprite("Sprite_728", machine.card_face(True)),
        nodes.sprite("Sprite_728_0", machine.card_face(False)),
        mark("Sprite_730", "Bạn thắng!", "red"), mark("Sprite_730_0", "Bạn thua", "grey"),
        ui.button("Button_25", "Dừng và nhận", 640, 126, 230, 64, "green"),
        ui.button("Button_28", "Chơi tiếp", 890, 126, 230, 64, "blue"))


def _list_panel(name, title, columns):
    """`columns` maps the name of each text to its caption, centre, width and colour."""
    width = 720
    row = ui.row("Button0", width, 56, x=width / 2, anchor=(0.5, 0.5)).add(
        ui.text(text_name, "...", x, 28, 21, color, width=room) for text_name, (_, x, room, color) in columns.items())
    return _modal(name, _window(title, width + 60, 540, 450).add(
        ui.column_header("Columns", {caption: x for caption, x, _, _ in columns.values()}, 30 + width / 2, 470, width),
        nodes.scroll("ScrollView_2", 30, 26, width, 420).add(row)))


def top_panel():
    return _list_panel("Panel_TOP", "Bảng vinh danh", {
        "TextTime": ("Thời gian", 110, 200, MUTED),
        "TextName": ("Người chơi", 320, 200, TEXT),
        "TextGold": ("Phần thưởng", 570, 280, GOLD),
    })


def history_panel():
    return _list_panel("Panel_ME", "Lịch sử quay", {
        "TextTime": ("Thời gian", 110, 200, MUTED),
        "TextRoom": ("Phòng", 280, 120, TEXT),
        "TextGoldBet": ("Tiền cược", 405, 110, TEXT),
        "TextGoldAdd": ("Nhận về", 535, 130, GOLD),
        "TextResult": ("Kết quả", 660, 100, TEXT),
    })


def help_panel():
    return _modal("Panel_Bonus", _window("Cách chơi", 1040, 550).add(
        [nodes.sprite("Symbol", symbol, 160 + 120 * index, 452, scale=0.8) for index, symbol in enumerate(symbols.SYMBOLS)],
        ui.body("TextHelp", _HELP, 520, 294, 950, 196, 21, "left", valign="center"),
        ui.divider(520, 186, 900),
        [nodes.sprite("Line", lines.tile(index + 1), 88 + 96 * (index % 10), 136 - 62 * (index // 10), scale=0.73)
         for index in range(20)]))
