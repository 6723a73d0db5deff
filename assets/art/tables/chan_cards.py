"""The 25 faces of Chắn, their back and their marks.

A face carries its Vietnamese name in the top 100 points, which is all that shows of it in a fan or an eaten pair.
"""

from kit import art, define, svg
from kit.palette import BLACK, CRIMSON, GOLD, GOLD_DEEP, GOLD_LIGHT, INK, IVORY, NIGHT, WHITE, alpha

WIDTH, HEIGHT, RADIUS = 80, 351, 10
MIDDLE = WIDTH / 2
FOLDER = "res/chan_card"
HAN_FONT = "WenQuanYi Micro Hei"

VALUES = dict(enumerate(zip(("Nhị", "Tam", "Tứ", "Ngũ", "Lục", "Thất", "Bát", "Cửu"), "二三四五六七八九"), start=2))
SACH, VAN, VAN_COINS = range(3)
# "Vạn" and "Văn" differ by a dot, so each suit also has a colour.
SUITS = (("Sách", "索", "#17703f"), ("Vạn", "萬", "#1f4fa8"), ("Văn", "文", "#8a4a0c"))
RED_CARDS = {(value, suit) for value in (8, 9) for suit in (SACH, VAN)}

PICTURE_TOP, PICTURE_HEIGHT = 204, 132


def card(*parts, paper=svg.linear(WHITE, (0.4, "#fffaea"), "#f1e4c3")):
    return svg.canvas(WIDTH, HEIGHT, svg.inset(WIDTH, HEIGHT, 0.3, RADIUS, alpha(NIGHT, 0.7)),
                      svg.inset(WIDTH, HEIGHT, 1.8, RADIUS, paper), parts)


def pip(suit, color):
    """A string of cash, a gold ingot or a coin, about (0, 0)."""
    if suit == SACH:
        return [svg.rect(-5, -10, 10, 20, 4, color), svg.line("M-4-3.5H4M-4 3.5H4", IVORY, 1.4)]
    if suit == VAN:
        return [svg.path("M0-11L10 0L0 11L-10 0Z", color), svg.path("M0-4.5L4 0L0 4.5L-4 0Z", IVORY)]
    return [svg.circle(0, 0, 9.5, color), svg.rect(-3.5, -3.5, 7, 7, 0, IVORY)]


def pips(value, suit, color):
    """In twos down the card, with an odd one on top."""
    rows = [(0,)] * (value % 2) + [(-13, 13)] * (value // 2)
    step = min(40, (PICTURE_HEIGHT - 10) / len(rows))
    middle = PICTURE_TOP + PICTURE_HEIGHT / 2
    return [svg.place(MIDDLE + x, middle + step * (index - (len(rows) - 1) / 2), pip(suit, color))
            for index, row in enumerate(rows) for x in row]


def face(name, second_name, characters, ink, band, picture):
    return card(
        svg.text(name, MIDDLE, 28, 34, ink, fit=68, outline=ink, outline_width=0.4),
        svg.rect(4, 50, WIDTH - 8, 42, 8, band),
        svg.text(second_name, MIDDLE - 1, 70, 30, WHITE, fit=64),
        [svg.text(character, MIDDLE - 3, 123 + 50 * index, 47, ink, family=HAN_FONT)
         for index, character in enumerate(characters)],
        svg.rect(10, PICTURE_TOP, WIDTH - 20, PICTURE_HEIGHT, 6, alpha(ink, 0.07), stroke=ink, stroke_width=2),
        picture)


def suited_face(value, suit):
    (name, numeral), (suit_name, suit_character, band) = VALUES[value], SUITS[suit]
    ink = CRIMSON if (value, suit) in RED_CARDS else INK
    return face(name, suit_name, numeral + suit_character, ink, band, pips(value, suit, ink))


def chi_chi():
    flowers = [svg.place(MIDDLE, PICTURE_TOP + y, [svg.circle(*svg.polar(11, 72 * petal), 8, CRIMSON)
                                                   for petal in range(5)], svg.circle(0, 0, 5, GOLD))
               for y in (38, 94)]
    return face("Chi", "Chi", "枝枝", CRIMSON, CRIMSON, flowers)


def back():
    lattice = svg.pattern(20, 20, svg.line("M10 0L20 10L10 20L0 10Z", alpha(GOLD, 0.45), 1.2))
    return card(svg.inset(WIDTH, HEIGHT, 7, RADIUS + 3, svg.linear("#c42b32", "#86121f")),
                svg.inset(WIDTH, HEIGHT, 12, RADIUS + 5, lattice, stroke=GOLD, stroke_width=1.5),
                svg.circle(MIDDLE, HEIGHT / 2, 21, svg.GOLD_METAL, stroke="#86121f", stroke_width=3),
                svg.rect(MIDDLE - 7, HEIGHT / 2 - 7, 14, 14, 1, "#86121f"))


def halo(margin=22):
    """Marks a claimed card and a pile that can be picked. Its margin widens the pile's touch area."""
    ring = svg.rect(margin - 3, margin - 3, WIDTH + 6, HEIGHT + 6, RADIUS + 3, stroke=GOLD, stroke_width=12)
    return svg.canvas(WIDTH + 2 * margin, HEIGHT + 2 * margin, svg.group(ring, filter=svg.blur(7)),
                      svg.rect(margin - 2, margin - 2, WIDTH + 4, HEIGHT + 4, RADIUS + 2, alpha(GOLD, 0.15),
                               stroke=GOLD_LIGHT, stroke_width=6))


def drawn_mark():
    """Tints a card that came from the stock, below its name."""
    return svg.canvas(WIDTH, HEIGHT, svg.rect(2, 96, WIDTH - 4, HEIGHT - 98, RADIUS, alpha("#f5b31f", 0.22)),
                      svg.rect(4, HEIGHT - 42, WIDTH - 8, 38, 8, GOLD, stroke=GOLD_DEEP, stroke_width=1.5),
                      svg.text("Nọc", MIDDLE, HEIGHT - 24, 27, INK))


def stock():
    """A stack lying on its side, over a tag for the number of its cards."""
    layers = [back().at(84, 36 - 3 * layer, 0.42, 90) for layer in range(6)]
    return svg.canvas(168, 82, svg.rect(10, 22, 148, 36, 6, alpha(BLACK, 0.6), filter=svg.blur(3)), layers,
                      art.button(58, 30, tone="ivory", radius=14).at(82, 67))


FACES = {f"{value}_{suit}": suited_face(value, suit) for value in VALUES for suit in range(3)} | {"1_0": chi_chi()}

define.pictures(FOLDER, {f"CHAN_CARD_{name}.png": picture for name, picture in FACES.items()} | {
    "CHAN_CARD_BACK.png": back(),
    "CHAN_OVER.png": halo(),
    "CHAN_CARD_HOVER.png": drawn_mark(),
    "CHAN_TIME_BAR.png": svg.canvas(10, HEIGHT, svg.inset(10, HEIGHT, 0.8, 5, "#ff6a13", stroke="#6e2d04")),
})
define.picture("res/quorvel/07_gameplay/chan/chan_0000s_0002_chan-26-copy-6.png", stock())
