"""Ba Cây's banker mark, bet buttons and side-bet panel. Each seat has a colour on its stick and its chips."""

from kit import art, define, svg
from kit.palette import GOLD, NIGHT, NIGHT_LIGHT, TONES, WHITE, alpha

SEAT_TONES = ("cyan", "orange", "violet", "green", "red", "blue")


def banker():
    return svg.canvas(124, 80, art.icon("crown", 52, svg.GOLD_METAL).at(62, 24),
                      art.badge("Chương", 120, 40).at(62, 58))


def stick(tone):
    """A stack of chips, seen from the side."""
    shades = TONES[tone]
    chip = [svg.path("M-16 0V5A16 7 0 0 0 16 5V0Z", shades.dark, stroke=shades.edge),
            svg.line("M-10 6V10M0 7.5V11.5M10 6V10", WHITE, 2.5),
            svg.ellipse(0, 0, 16, 7, svg.linear(shades.light, shades.base), stroke=shades.edge),
            svg.ellipse(0, 0, 9.5, 3.8, stroke=alpha(WHITE, 0.85), stroke_width=1.4)]
    return svg.canvas(36, 40, [svg.place(18, y, chip) for y in (25, 18, 11)])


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
        svg.rect(4, header, width - 8, height - header - 4, 9, "#5b7fb8"),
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
