"""Ba Cây's banker mark, bet buttons and side-bet panel. Each seat has a colour on its stick and its chips."""

from kit import art, define, props, svg
from kit.palette import FELT, FELT_LIGHT, GOLD, NIGHT, NIGHT_LIGHT, TONES, WHITE, alpha, mix

SEAT_TONES = ("cyan", "orange", "violet", "green", "red", "blue")


def banker():
    return svg.canvas(124, 80, art.icon("crown", 52, svg.GOLD_METAL).at(62, 24),
                      art.badge("Chương", 120, 40).at(62, 58))


def stick(tone):
    return svg.canvas(42, 44, props.chip_stack(21, 25, 4, tone, 0.56))


def small_chip(tone, rim, mark):
    """Mostly colour, which is all that tells whose bet it is."""
    shades = TONES[tone]
    return svg.canvas(26, 26, svg.circle(13, 13, 11.5, svg.linear(shades.light, shades.base, shades.dark),
                                         stroke=rim, stroke_width=2), mark)


PLAIN = svg.circle(13, 13, 7, stroke=WHITE, stroke_width=1.5, stroke_dasharray="3 2.5")
WON = art.icon("check", 15, WHITE).at(13, 13)
LOST = art.icon("close", 15, NIGHT).at(13, 13)


def side_bet_panel(width=252, height=150, header=29):
    """Its cloth is a middle tone, because wins are written on it in white and losses in black."""
    titles = ("Tôi ké", "Ké tôi", "Cược biên")
    return svg.canvas(
        width, height,
        svg.inset(width, height, 1, 12, svg.linear(NIGHT_LIGHT, (0.2, NIGHT)), stroke=svg.GOLD_METAL, stroke_width=1.6),
        svg.rect(4, header, width - 8, height - header - 4, 9, svg.linear(FELT_LIGHT, mix(FELT_LIGHT, FELT, 0.6))),
        [svg.line(f"M{x} {header}V{height - 5}", alpha(NIGHT, 0.35)) for x in (84, 164)],
        [svg.text(title, 44 + 80 * column, 16, 15, GOLD, fit=76) for column, title in enumerate(titles)])


define.pictures("res/quorvel/07_gameplay/bacay", {
    "ba-cay_0000s_0054_home_0011_Layer-4-copy-2.png": banker(),
    "button1.png": art.button(160, 55, tone="quiet").over(svg.rect(2, 1.5, 156, 50, 16, stroke=svg.GOLD_METAL,
                                                                   stroke_width=2)),
    "button1-disable.png": art.button(160, 55, state="disabled"),
})

define.picture("res/bacay/table_show.png", side_bet_panel())
define.pictures("res/bacay", {f"button_{tone}_stick.png": stick(tone) for tone in SEAT_TONES})
for seat_tone in SEAT_TONES[1:]:
    define.pictures("res/bacay", {
        f"button_{seat_tone}_small.png": small_chip(seat_tone, WHITE, PLAIN),
        f"button_{seat_tone}_small_win.png": small_chip(seat_tone, GOLD, WON),
        f"button_{seat_tone}_small_lost.png": small_chip(seat_tone, NIGHT, LOST),
    })
