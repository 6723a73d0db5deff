"""The mat on which Chắn is played, its boards, and the parts of the declaration panel."""

from kit import art, define, svg, ui
from kit.palette import BLACK, CRIMSON, GOLD, GOLD_DEEP, IVORY, NIGHT_DEEP, WHITE, alpha

COMBINATIONS = {
    "Xuong": "Xuông", "Thong": "Thông", "Chi": "Chì", "Thienu": "Thiên Ù", "Diau": "Địa Ù", "Chiuu": "Chíu Ù",
    "Ubon": "Ù Bòn", "Bacthu": "Bạch Thủ", "Kinhtuchi": "Kính Tứ Chi", "Thapthanh": "Thập Thành",
    "Bachdinh": "Bạch Định", "Tamdo": "Tám Đỏ", "Leo": "Lèo", "Tom": "Tôm", "Thienkhai": "Thiên Khai",
    "Cochiu": "Có Chíu", "Anbon": "Ăn Bòn", "Uchi": "Ù Chi", "Hoaroicuaphat": "Hoa Rơi Cửa Phật",
}


def mat():
    """The rows of cards reach the edges of the screen, and so does the cloth."""
    width, height, ink = ui.WIDTH, ui.HEIGHT, "#04301e"
    fret = svg.line("M34 96V34H96M46 78V46H78V66H62V58", alpha(GOLD, 0.22), 2)
    dish = svg.place(ui.CENTRE_X, 254, svg.circle(0, 0, 104, alpha(ink, 0.2), stroke=alpha(GOLD, 0.3), stroke_width=2),
                     svg.circle(0, 0, 97, stroke=alpha(GOLD, 0.16)),
                     svg.text("CHẮN", 0, 0, 42, alpha(ink, 0.3), letter_spacing=4))
    return svg.canvas(
        width, height, art.felt().body,
        svg.inset(width, height, 0, 0, stroke=alpha(BLACK, 0.6), stroke_width=36, filter=svg.blur(12)),
        svg.inset(width, height, 0, 0, stroke="#3c1c0c", stroke_width=10),
        svg.inset(width, height, 5, 12, stroke=svg.GOLD_METAL, stroke_width=2),
        svg.inset(width, height, 22, 30, stroke=alpha(GOLD, 0.18), stroke_width=1.5),
        [svg.group(fret, transform=f"matrix({way} 0 0 -1 {x} {height})") for x, way in ((0, 1), (width, -1))], dish)


def band(width=560, height=36):
    """Behind one line of text, or stretched behind several."""
    def fading(color, opacity):
        return svg.linear(alpha(color, 0), (0.08, alpha(color, opacity)), (0.92, alpha(color, opacity)),
                          alpha(color, 0), to=(1, 0))
    return svg.canvas(width, height, svg.rect(0, 0, width, height, 0, fading(NIGHT_DEEP, 0.88)),
                      [svg.rect(0, y, width, 0.8, 0, fading(GOLD, 0.9)) for y in (0, height - 0.8)])


def paper(width, height, title):
    """For black text. The title rides on the top edge."""
    sheet = svg.place(6, 20, svg.inset(width - 12, height - 28, 0, 16, svg.GOLD_METAL, filter=svg.shadow(3, 2)),
                      svg.inset(width - 12, height - 28, 4, 16, svg.linear(IVORY, "#f1e0b5"), stroke=GOLD_DEEP))
    return svg.canvas(width, height, sheet, art.ribbon(min(width - 10, 230), 48, title).at(width / 2, 24))


def toggle_table(width=450, height=600):
    """Centred between the two columns, with a dot where each mark goes."""
    left, top, well_width = 640 - width / 2, 319 + height / 2, 414
    marks = [(x, 521 - 45 * row) for x in (443, 650) for row in range(9)] + [(443, 114)]
    return svg.canvas(width, height, svg.place(0, 66, art.well(well_width, 474).body),
                      art.headline("Chọn cước để xướng", 400, 46).at(well_width / 2, 34),
                      [svg.circle(x - left, top - y, 3.5, alpha(GOLD, 0.35)) for x, y in marks])


def toggle(name, on):
    return art.tab(300 if len(name) > 12 else 146, 41, name, selected=on, size=20)


def mark(sign):
    return svg.canvas(34, 34, svg.circle(17, 17, 15.5, CRIMSON, stroke=GOLD, stroke_width=1.5), sign)


def titled_button(tone):
    """The face is smaller than the button, one of which reaches beyond the edge of the screen."""
    return svg.canvas(140, 75, art.button(120, 56, tone=tone).at(70, 39))


define.pictures("res/chan", {
    "mat.png": mat(),
    "wating_chan.png": band(),
    "Cuoc_xuong.png": paper(200, 350, "Cước"),
    "Cuoc_xuong_2.png": paper(336, 306, "Kết quả"),
    "table.png": toggle_table(),
    "ok.png": mark(art.check_mark(34).body),
    **{f"{count}.png": mark(svg.text(str(count), 17, 17, 22, WHITE)) for count in range(1, 5)},
    **{f"{stem}_{state}.png": toggle(name, state == "on")
       for stem, name in COMBINATIONS.items() for state in ("on", "off")},
})
define.pictures("res/quorvel/01_splash", {
    "splash_popup_bt1.png": titled_button("green"),
    "splash_popup_bt2.png": titled_button("red"),
    # Drawn below its centre, where the floating button starts.
    "splash_popup_bt_close.png": svg.canvas(60, 108, art.icon_button("close", 52, "red").at(32, 81)),
})
