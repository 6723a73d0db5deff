"""The banners of a Sâm declaration. Each is drawn with its middle on the table's, among the cards."""

from kit import art, define, svg

WIDTH, HEIGHT = 480, 170


def banner(caption, tone, y):
    return svg.canvas(WIDTH, HEIGHT, art.ribbon(WIDTH, 76, caption, tone).at(WIDTH / 2, y))


define.pictures("res/quorvel/07_gameplay/sam", {
    "sam_0000_Layer-2-copy-3.png": banner("Sâm thành công", "red", 76),  # with room for a caption below
    "sam_0000s_0005_Sam-that-bai.png": banner("Sâm thất bại", "violet", 130),
})
