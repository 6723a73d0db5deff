"""The logo and the pictures of the login screen."""

from kit import art, define, props, svg
from kit.palette import BLACK, CRIMSON, FELT, FELT_DEEP, FELT_LIGHT, GOLD, IVORY, alpha

_CARD_WIDTH, _CARD_HEIGHT = 150, 214


def _wordmark(x, y, size):
    """Gold letters with a thick side, as if cast."""
    def letters(drop, fill, **keys):
        return svg.text("TAMBERIN", x, y + drop, size, fill, letter_spacing=size / 30, **keys)

    return svg.group(letters(size / 16, "#6b3d06", outline="#2a1502", outline_width=size / 9),
                     letters(0, "#6b3d06", outline="#8a5209", outline_width=size / 15),
                     letters(0, svg.GOLD_LEAF, outline=svg.GOLD_LEAF, outline_width=size / 40),
                     filter=svg.shadow(size / 20, size / 20))


def _logo():
    suits = (("bich", 72, IVORY), ("co", 96, "#ff5a5f"), ("ro", 384, "#ff5a5f"), ("tep", 408, IVORY))
    return svg.canvas(
        480, 156,
        art.glow(480, 150).at(240, 76, opacity=0.4),
        [svg.place(240, 50, svg.group(svg.line("M44 0C80 4 96-22 122-14c12 4 6 17-3 13M60 5H176", GOLD, 1.8),
                                      transform=f"scale({side} 1)")) for side in (-1, 1)],
        props.lotus(84).at(240, 33),
        _wordmark(240, 89, 68),
        svg.text("CỔNG GAME BÀI VIỆT", 240, 141, 19, IVORY, letter_spacing=3.5, filter=svg.shadow(1, 1)),
        [art.suit(name, 16, color).at(x, 141) for name, x, color in suits],
        art.sparkle(30).at(66, 64), art.sparkle(22).at(414, 108))


def _small_logo():
    return svg.canvas(224, 60, props.lotus(58).at(31, 29), _wordmark(143, 30, 29))


def _large_card(rank, suit):
    color = art.SUITS[suit][0]
    corner = [svg.text(rank, 22, 26, 32, color, letter_spacing=-2), art.suit(suit, 24).at(22, 56)]
    middle = _CARD_WIDTH / 2, _CARD_HEIGHT / 2
    return svg.canvas(
        _CARD_WIDTH, _CARD_HEIGHT,
        svg.inset(_CARD_WIDTH, _CARD_HEIGHT, 0, 13, props.PAPER, stroke="#a89a78", filter=svg.shadow(2, 5)),
        svg.inset(_CARD_WIDTH, _CARD_HEIGHT, 5, 13, stroke=alpha("#c99a36", 0.6)),
        corner, svg.group(corner, transform=f"rotate(180 {middle[0]} {middle[1]})"),
        art.suit(suit, 98, svg.linear("#3a4468", "#0d1020") if color != CRIMSON else None).at(*middle),
        props.lotus(50).at(middle[0], middle[1] - 2))


def _still_life():
    """A winning hand that rises over a table of chips, coins and dice."""
    hand = [_large_card(*card) for card in (("10", "tep"), ("J", "ro"), ("Q", "bich"), ("K", "co"), ("A", "bich"))]
    return svg.canvas(
        500, 560,
        art.rays(500).at(250, 250, opacity=0.75),
        svg.ellipse(250, 462, 222, 66, alpha(BLACK, 0.6), filter=svg.blur(9)),
        svg.ellipse(250, 446, 218, 66, svg.linear("#5a2d0c", "#2c1404")),
        svg.ellipse(250, 432, 218, 66, svg.linear("#a4622a", "#6b3710"), stroke=svg.GOLD_METAL, stroke_width=2),
        svg.ellipse(250, 430, 200, 55, svg.radial(FELT_LIGHT, (0.6, FELT), FELT_DEEP), stroke=GOLD, stroke_width=1.5),
        props.fan(hand, 250, 232, step=14, radius=195),
        props.chip_stack(160, 408, 9, "blue", 1.2), props.chip_stack(106, 430, 5, "green", 1.2),
        props.chip_stack(342, 408, 10, "red", 1.2), props.chip_stack(398, 430, 4, "violet", 1.2),
        props.coin_heap(252, 428, 4, 50),
        props.die(5, 54).at(172, 452, rotate=-16), props.die(1, 50).at(334, 454, rotate=14),
        art.chip("", 62, "red").at(62, 132, rotate=-20), art.chip("", 48, "green").at(426, 122, rotate=20),
        [art.coin(size).at(x, y, rotate=turn)
         for x, y, size, turn in ((150, 84, 36, 20), (336, 72, 30, -25), (48, 344, 32, 35), (448, 346, 28, 10))],
        [art.sparkle(size).at(x, y) for x, y, size in ((244, 84, 40), (466, 262, 26), (30, 262, 24))])


def _room():
    lanterns = ((44, 26, "red", 0.9), (128, 8, "orange", 0.62), (1078, 56, "red", 1), (1012, 14, "orange", 0.66))
    return art.backdrop().over(svg.group([props.lantern(x, 0, *rest) for x, *rest in lanterns]))


define.picture("res/quorvel/01_splash/textbox_empty.png", art.blank(12, 12))
define.pictures("res/entry", {
    "logo.png": _logo(),
    "logo_small.png": _small_logo(),
    "login_room.png": _room(),
    "login_still_life.png": _still_life(),
})
