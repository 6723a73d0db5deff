"""A seat's frame, and the marks and words that the games pin on it."""

from kit import art, define, svg
from kit.palette import BLACK, BROWN, NIGHT, NIGHT_DEEP, NIGHT_LIGHT, TONES, WHITE, alpha, mix


def frame():
    """The gold ring around the 80-point avatar; its middle shows while the seat is empty."""
    return svg.canvas(
        100, 100,
        svg.circle(50, 50, 44.5, svg.GOLD_METAL, stroke=BROWN, stroke_width=0.8, filter=svg.shadow(1.5, 1.6)),
        svg.circle(50, 50, 41, svg.radial(NIGHT_LIGHT, NIGHT, NIGHT_DEEP, centre=(0.5, 0.35), radius=0.7)))


def stamp(word, tone, size=28):
    """Tints the whole avatar and writes across it. The seat draws it at 0.8."""
    shades = TONES[tone]
    return svg.canvas(
        100, 100,
        svg.circle(50, 50, 50, svg.linear(alpha(shades.base, 0.85), alpha(shades.edge, 0.92))),
        svg.circle(50, 50, 45, stroke=alpha(shades.light, 0.7), stroke_width=1.5),
        svg.text(word, 50, 49, size, svg.GOLD_LEAF if tone == "red" else WHITE, fit=80, outline=shades.edge))


def result(word, tone, emblem):
    """The seat draws it at 0.7 over the avatar. The amount rises across the emblem, so that is tone on tone and the
    word lies below it. `emblem` draws in a colour, about the origin."""
    shades = TONES[tone]
    return svg.canvas(
        120, 120,
        svg.circle(60, 60, 58, svg.linear(mix(shades.dark, shades.edge, 0.35), shades.edge)),
        svg.place(60, 44, emblem(mix(shades.light, WHITE, 0.15))),
        svg.text(word, 60, 88, 24, svg.GOLD_LEAF if tone == "red" else WHITE, fit=72))


def face(word, tone, features):
    return result(word, tone, lambda color: svg.line(features, color, 5))


def rank(word, tone, place):
    """A place in Phỏm."""
    return result(word, tone, lambda color: svg.text(str(place), 0, 0, 58, color))


def word(caption, tone):
    return art.badge(caption, max(art.badge(caption, height=36).width, 84), 36, tone)


GRIN = "M-28-10Q-19-24-10-10M10-10Q19-24 28-10M-20 4H20Q18 22 0 22T-20 4Z"
CRY = "M-28-14Q-19-6-10-14M10-14Q19-6 28-14M-26-1v6M26-1v6M-14 20Q0 6 14 20"
SMILE = "M-18-17v8M18-17v8M-17 10Q0 22 17 10"

define.pictures("res/quorvel/avatar", {
    "mem_opacity_50.png": svg.canvas(80, 80, svg.circle(40, 40, 40, alpha(BLACK, 0.55))),
    "sam.png": stamp("Báo\nSâm", "red"),
    "binh_done.png": stamp("Xong", "green"),
    "done_lung.png": stamp("Lủng", "red"),
    "avatar_muabai.png": stamp("Mua\nbài", "blue"),
    "grin_emoticon.png": face("Thắng", "red", GRIN),
    "cry_emoticon.png": face("Thua", "quiet", CRY),
    "smile_emoticon.png": face("Hòa", "green", SMILE),
    "mom.png": face("Móm", "black", CRY),
    "nhat.png": rank("Nhất", "red", 1),
    "nhi.png": rank("Nhì", "blue", 2),
    "ba.png": rank("Ba", "green", 3),
    "bet.png": face("Bét", "violet", CRY),
    "iconking.png": svg.canvas(56, 60, art.icon("crown", 34, svg.GOLD_METAL).at(28, 16),
                               art.badge("Cái", 52, 28).at(28, 39)),
    "home.png": svg.canvas(100, 60, art.badge("Chủ", 52, 30, "gold").at(27, 17)),
})

define.pictures("res/quorvel/chan", {
    "treo_tranh.png": stamp("Treo\ntranh", "violet", 26),
    "bo_u.png": stamp("Bỏ Ù", "orange"),
    "lung.png": stamp("Báo", "black", 32),
    "u.png": stamp("Ù", "red", 56),
})

define.pictures("res/quorvel/07_gameplay", {
    "bg_avt_1.png": frame(),
    "text-boluot.png": word("Bỏ lượt", "black"),
    "xito/xi-to_0003_Nhuong-to.png": word("Nhường tố", "blue"),
    "xito/xi-to_0005_Theo.png": word("Theo", "green"),
    "xito/xi-to_0006_Bo.png": word("Bỏ", "black"),
    "xito/xi-to_0000_To-gap-doi.png": word("Tố gấp đôi", "orange"),
    "xito/to-tat-tay.png": word("Tất tay", "red"),
    "xito/xi-to_0004_To.png": word("Tố", "orange"),
    "xito/xi-to_0001_To-1_4.png": word("Tố 1/4", "orange"),
    "xito/xi-to_0002_To-1_2.png": word("Tố 1/2", "orange"),
})

define.pictures("res/lieng", {
    "text_xembai.png": word("Xem bài", "blue"),
    "text_theo.png": word("Theo", "green"),
    "text_bo.png": word("Bỏ", "black"),
    "text_to.png": word("Tố", "orange"),
    "text_xalang.png": word("Xả láng", "red"),
})
