"""The banners of Tiến Lên's instant wins. The server has seven kinds, which all read the same."""

from kit import art, define

BANNERS = ("tlmn_0000_Layer-1-copy-7.png", "sam_0000s_0002_Layer-3-copy-9.png", "tlmn_0002_Layer-1-copy-9.png",
           "tlmn_0001_Layer-1-copy-11.png", "tlmn_0005_Layer-1-copy.png", "tlmn_0004_Layer-1-copy-3.png",
           "tlmn_0003_Layer-1-copy-5.png")

define.pictures("res/quorvel/07_gameplay/tlmn", dict.fromkeys(BANNERS, art.banner("Tới trắng", 380, 120)))
