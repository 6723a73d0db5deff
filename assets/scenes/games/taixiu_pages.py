"""The pages of the Tài Xỉu window that are no plain lists: one round, the statistics and the help."""

from art.games import taixiu
from kit import art, nodes, props, ui
from kit.palette import GOLD, LOSS, TEXT, WHITE, alpha

_PITCH = 32  # of the charts' points and the road's cells
_CHART_X = 109

_HELP = (
    ("dice", "Mỗi phiên lắc ba viên xúc xắc. Tổng từ 11 đến 18 điểm là Tài, tổng từ 3 đến 10 điểm là Xỉu."),
    ("coin", "Trong lúc Đặt cửa, chạm vào Tài hoặc Xỉu, chọn số tiền rồi bấm Đồng ý. Mỗi lần đặt ít nhất 100 Xu, "
             "và mỗi phiên chỉ được đặt một cửa."),
    ("eye", "Bật Nặn để tự tay mở bát: khi có kết quả, hãy kéo chiếc bát ra xa khỏi đĩa."),
    ("chart", "Dãy Cầu là kết quả các phiên gần đây: hạt đen là Tài, hạt trắng là Xỉu. Chạm vào một hạt để xem chi tiết."),
    ("card", "Bạn vẫn đặt được khi đang ở bàn Ba Cây, Phỏm, Tiến Lên, Mậu Binh, Xâm Lốc hoặc Chắn, miễn là còn giữ "
             "lại đủ 100 lần mức cược của bàn."),
)


def _bettors(name, x):
    width, columns = 420, {"TextTime": (48, 80), "TextName": (160, 130), "TextGold": (280, 96), "TextGold_0": (375, 80)}

    def row(index, *labels):
        return nodes.panel(f"Button{index}", 0, 244 - 40 * index, width, 40, fill=alpha(WHITE, 0.07 * (index % 2))).add(
            ui.text(label, "", columns[label][0], 20, 18, GOLD if label == "TextGold" else TEXT, width=columns[label][1])
            for label in labels)

    captions = dict(zip(("Giờ", "Người chơi", "Tiền đặt", "Hoàn"), (centre for centre, _ in columns.values())))
    totals = row(6, "TextGold", "TextGold_0").add(ui.heading("Caption", "Tổng cộng", 110, 20, 19), ui.divider(width / 2, 40, width))
    return ui.well(name, x, 230, width, 328).add(
        ui.column_header("Header", captions, width / 2, 308, width), [row(index, *columns) for index in range(6)], totals)


def round_page():
    middle = 467
    dice = [nodes.node(f"xucxac{number}", 318 + 60 * number, 438).add(
        nodes.sprite(f"xx{pips}", props.die(pips, 56)) for pips in range(1, 7)) for number in (1, 2, 3)]
    arrows = [ui.button(name, caption, middle + offset, 34, 66, 42, "quiet", size=26) for name, caption, offset in (
        ("ButtonLeftPage2", "«", -224), ("ButtonLeftPage", "‹", -149), ("ButtonRightPage", "›", 149), ("ButtonRightPage2", "»", 224))]
    numbers = [ui.tab(f"ButtonSelect{number}", "", middle, 34, 66, 40).add(ui.text("Text", "", 33, 21, 20, width=54))
               for number in (1, 2, 3)]
    return ui.popup("Image_lichsu_phien", "CHI TIẾT PHIÊN", 2 * middle, 560).add(
        ui.text("Text_1_0", "", middle, 494, 22, width=360),
        ui.icon_button("ButtonLeftPhien", "left", middle - 215, 494, 46),
        ui.icon_button("ButtonRightPhien", "right", middle + 215, 494, 46),
        nodes.sprite("Tai", art.headline("TÀI", 130, 62, "red"), 200, 430),
        nodes.sprite("Xiu", art.headline("XỈU", 130, 62, "cyan"), 734, 430),
        dice, ui.heading("Text_1_1", "", 570, 438, 42, width=70), ui.heading("Text_1_1_0", "", middle, 438, 32, color=LOSS),
        _bettors("Image_1", 248), _bettors("Image_2", 686), arrows, numbers)


def _mark(name, x, y, size=28, numbered=True, **keys):
    return nodes.node(name, x, y, **keys).add(
        nodes.sprite("Img_0", taixiu.mark(True, size)), nodes.sprite("Img_1", taixiu.mark(False, size)),
        numbered and ui.text("Text", "", 0, 0.5, 15, WHITE, width=size - 6))


def _chart(name, y, point):
    return nodes.node(name, _CHART_X, y).add(nodes.node("Panel_0"), nodes.node("Panel_1").add(point))


def _chart_ground(y, scale):
    """`scale` maps the numbers at the left to their heights."""
    lines = taixiu.grid(864, 198, [45 + _PITCH * column for column in range(26)], [181 - height for height in scale.values()])
    return nodes.sprite("Grid", lines, _CHART_X - 44, y - 17, anchor=(0, 0)).add(
        ui.note("Scale", str(number), 16, 17 + height, 14) for number, height in scale.items())


def _charts():
    colors = ("#00ff00", "#ff00ff", "#ff0000")
    switches = [[nodes.panel(f"PanelCheck{die + 1}", 390 + 180 * die, 22, 130, 38, touch=True).add(
        nodes.sprite("Dot", taixiu.dot(color), 12, 19), ui.text("Caption", f"Xúc xắc {die + 1}", 26, 19, 18, align="left")),
        ui.checkbox(f"CheckBox_1_{die}", 372 + 180 * die, 41, size=32)] for die, color in enumerate(colors)]
    return nodes.node("Panel_1").add(
        ui.text("Text_9", "", 490, 497, 21, align="right", width=400), ui.heading("Text_9_0", "", 510, 497, 22, align="left", width=380),
        _chart_ground(293, {number: (number - 3) * 10.8 + 2 for number in range(3, 19, 3)}),
        _chart_ground(86, {number: _PITCH * number - 31 for number in range(1, 7)}),
        _chart("PanelTK_Tong", 293, _mark("Img_0", 1, 0, 26)),
        [_chart(f"PanelTK_XucXac{die + 1}", 86, nodes.sprite("Img_0", taixiu.dot(color, 18 - 4 * die), 1, 0))
         for die, color in enumerate(colors)],
        ui.checkbox("CheckBox_1", 192, 41, size=32),
        nodes.sprite("Dot", taixiu.dot("#ffff00"), 222, 41), ui.text("Caption", "Tổng điểm", 236, 41, 18, align="left"),
        switches)


def _roads():
    def counters(y, caption, tai, xiu):
        return [ui.heading("Caption", caption, 98, y, 20, align="left"),
                [ui.plate(name, x, y, 130, 34).add(nodes.sprite("Mark", taixiu.mark(side == "Tài", 24), 19, 17),
                                                   ui.text("Caption", side, 38, 17, 19, align="left"),
                                                   ui.money("Text", "0", 116, 17, 19, align="right"))
                 for name, side, x in ((tai, "Tài", 692), (xiu, "Xỉu", 832))]]

    def board(name, y, columns):
        lines = taixiu.grid(802, 160, [1 + 800 / columns * column for column in range(1, columns)], range(_PITCH, 160, _PITCH))
        return nodes.sprite(name, lines, 96, y, anchor=(0, 0))

    return nodes.node("Panel_2").add(
        _mark("Img_0", 0, 0, visible=False),
        counters(478, "Cầu theo dây", "Sprite_59", "Sprite_59_0"), board("BgTK_Tong", 292, 25),
        counters(240, "100 phiên gần nhất", "Sprite_59_1", "Sprite_59_0_0"),
        board("BgTK_Dice", 54, 20).add(
            _mark(f"Img_{index}", 21 + 40 * (index // 5), 144 - _PITCH * (index % 5), numbered=False) for index in range(100)))


def statistics_page():
    return ui.popup("Image_thongke", "THỐNG KÊ", 994, 560, title_name="Text_1").add(
        _charts(), _roads(), ui.icon_button("Button_10", "left", 34, 272, 52), ui.icon_button("Button_10_0", "right", 960, 272, 52))


def help_page():
    return ui.popup("Image_huongdan", "HƯỚNG DẪN TÀI XỈU", 860, 520).add(
        [ui.well("Well", 430, 420 - 86 * index, 796, 78).add(
            ui.icon("Icon", icon, 42, 39, 38), ui.body("Text", text, 432, 39, 700, 74, 20, "left", valign="center"))
         for index, (icon, text) in enumerate(_HELP)])
