"""A seat's frame, and the marks and words that the games pin on it."""

from kit import art, define, svg
from kit.palette import BLACK, BROWN, NIGHT, NIGHT_DEEP, NIGHT_LIGHT, TONES, WHITE, alpha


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


def face(word, tone, *features):
    """A result's face with its word. The seat draws it at 0.7, over the avatar."""
    skin = svg.radial("#fff3a6", (0.6, "#ffcf3d"), "#ee9a14", centre=(0.42, 0.3), radius=0.75)
    return svg.canvas(
        120, 120,
        svg.circle(60, 60, 57, skin, stroke="#a9690f", stroke_width=1.5),
        svg.place(60, 47, features),
        art.badge(word, 84, 32, tone).at(60, 94))


def both_sides(*parts):
    return [parts, svg.group(parts, transform="scale(-1 1)")]


def rank(word, tone):
    """A Phỏm result: a rosette with the word across it."""
    return svg.canvas(
        136, 124,
        svg.circle(68, 62, 58, NIGHT_DEEP),
        art.medal(size=122, tone=tone).at(68, 63),
        art.badge(word, 116, 46, tone).at(68, 62))


def word(caption, tone):
    return art.badge(caption, max(art.badge(caption, height=36).width, 84), 36, tone)


CHEEKS = both_sides(svg.ellipse(36, 8, 9, 6, alpha("#ff6a4d", 0.45)))
GRIN = (both_sides(svg.line("M11 -10Q21 -25 31 -10", BROWN, 5)), CHEEKS,
        svg.path("M-25 2H25Q23 28 0 28Q-23 28 -25 2Z", "#7a1f12"), svg.path("M-22 4H22L20 12H-20Z", WHITE))
CRY = (both_sides(svg.path("M16 -9H28V34Q22 38 16 34Z", alpha("#4db5ff", 0.85)),
                  svg.line("M11 -11Q21 -4 32 -11", BROWN, 5), svg.line("M11 -27Q19 -19 31 -20", BROWN, 3)),
       svg.path("M-12 24Q-12 6 0 6Q12 6 12 24Q0 20 -12 24Z", "#7a1f12"))
SMILE = (both_sides(svg.ellipse(20, -12, 5.5, 8, BROWN)), CHEEKS, svg.line("M-18 13Q0 25 18 13", BROWN, 5))

define.pictures("res/quorvel/avatar", {
    "mem_opacity_50.png": svg.canvas(80, 80, svg.circle(40, 40, 40, alpha(BLACK, 0.55))),
    "sam.png": stamp("Báo\nSâm", "red"),
    "binh_done.png": stamp("Xong", "green"),
    "done_lung.png": stamp("Lủng", "red"),
    "avatar_muabai.png": stamp("Mua\nbài", "blue"),
    "grin_emoticon.png": face("Thắng", "red", GRIN),
    "cry_emoticon.png": face("Thua", "quiet", CRY),
    "smile_emoticon.png": face("Hòa", "green", SMILE),
    "mom.png": rank("Móm", "black"),
    "nhat.png": rank("Nhất", "gold"),
    "nhi.png": rank("Nhì", "blue"),
    "ba.png": rank("Ba", "green"),
    "bet.png": rank("Bét", "violet"),
    "iconking.png": svg.canvas(48, 48, art.icon("crown", 34, svg.GOLD_METAL).at(24, 15),
                               art.badge("Cái", 44, 22).at(24, 35)),
    "home.png": svg.canvas(84, 44, art.badge("Chủ", 44, 22, "orange").at(23, 13)),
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
