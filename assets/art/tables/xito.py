"""The banners that name the winning hand of Xì Tố. They fit between the cards of the side seats."""

from kit import art, define

HANDS = {
    "0009_Mau-thau": ("Mậu Thầu", "blue"),
    "0010_Doi": ("Đôi", "blue"),
    "0014_Thu": ("Thú", "blue"),
    "0011_Xam-co": ("Sám Cô", "violet"),
    "0015_Sanh": ("Sảnh", "violet"),
    "0013_Layer-3": ("Thùng", "violet"),
    "0016_Cu-lu": ("Cù Lũ", "red"),
    "0012_Tu-quy": ("Tứ Quý", "red"),
    "0008_Thung-pha-sanh": ("Thùng Phá Sảnh", "red"),
}

define.pictures("res/quorvel/07_gameplay/xito",
                {f"xi-to_{name}.png": art.banner(caption, 316, 104, tone) for name, (caption, tone) in HANDS.items()})
