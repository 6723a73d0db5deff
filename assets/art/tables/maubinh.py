"""Mậu Binh's clock, and the words that are laid over the hands while they are compared."""

from kit import art, define, svg
from kit.palette import BROWN, GOLD, NIGHT, NIGHT_DEEP, NIGHT_LIGHT

CHI_TYPES = {
    "0013_Layer-1-copy-31": "Mậu Thầu",
    "0007_Layer-1-copy-19": "Đôi",
    "0015_Layer-1-copy-27": "Thú",
    "0010_Layer-1-copy-25": "Sám Cô",
    "0008_Layer-1-copy-21": "Sảnh",
    "0009_Layer-1-copy-23": "Thùng",
    "0006_Layer-1-copy-17": "Cù Lũ",
    "0005_Layer-1-copy-15": "Tứ Quý",
    "0004_Layer-1-copy-13": "Thùng Phá Sảnh",
}
SPECIAL_WINS = {
    "0003_Layer-1-copy-11": "Sảnh rồng",
    "0002_Layer-1-copy-9": "13 cùng màu",
    "0016_Layer-1-copy-7": "12 cùng màu",
    "0001_Layer-1-copy-5": "6 đôi",
    "0017_Layer-1-copy": "3 sảnh",
    "0000_Layer-1-copy-3": "3 thùng",
}


def clock():
    """An empty dial for the seconds."""
    return svg.canvas(
        72, 72,
        svg.circle(36, 36, 29, svg.GOLD_METAL, stroke=BROWN, stroke_width=0.8, filter=svg.shadow(1.5, 1.5)),
        svg.circle(36, 36, 25, svg.radial(NIGHT_LIGHT, NIGHT, NIGHT_DEEP)),
        [svg.circle(*svg.polar(21.5, turn, 36, 36), 1.1, GOLD) for turn in range(0, 360, 30)])


WORDS = {
    **{name: art.badge(caption, 190, 34, "blue") for name, caption in CHI_TYPES.items()},
    **{name: art.banner(caption, 340, 96) for name, caption in SPECIAL_WINS.items()},
    "0014_Layer-1-copy-29": art.badge("Binh lủng", 190, 34, "violet"),
    "0020_THANG": art.badge("Thắng", 100, 30, "red"),
    "0018_HOA": art.badge("Hòa", 100, 30, "green"),
    "0019_THUA": art.badge("Thua", 100, 30, "black"),
    "0012_Vector-Smart-Object": art.panel(276, 66, 16, "red"),
    "0011_Vector-Smart-Object": art.panel(170, 34, 16),
}

define.pictures("res/quorvel/07_gameplay", {
    "icon-clock.png": clock(),
    **{f"binh/gameplay_{name}.png": picture for name, picture in WORDS.items()},
})
