"""The king, queen and jack of the court cards, each drawn from the chest up around the middle of the face."""

from kit import art, svg
from kit.palette import GOLD, INK, IVORY, TONES, WHITE, alpha

SKIN = svg.linear("#ffe6cb", "#f6c79c")
GILT = svg.linear("#ffe992", "#f0b535", "#d18f1c")
STEEL = svg.linear("#f4f8ff", "#a9b7cf", to=(1, 0))
LIPS = "#c9323c"


def _shape(data, fill):
    return svg.line(data, INK, 0.9, fill=fill)


def _bead(x, y, radius, fill):
    return svg.circle(x, y, radius, fill, stroke=INK, stroke_width=0.6)


def _both_sides(*parts):
    return [parts, svg.group(parts, transform="scale(-1 1)")]


def _cloth(tone):
    return svg.linear(TONES[tone].base, TONES[tone].dark)


def _robe(tone, lining):
    outline = "M-9 19C-20 25-40 24-47 40L-54 70H54L47 40C40 24 20 25 9 19Z"
    brocade = svg.pattern(9, 9, svg.path(svg.star_data(4.5, 4.5, 2.6, 0.9, 4), alpha(GOLD, 0.8)))
    return [_shape(outline, _cloth(tone)), svg.path(outline, brocade),
            _shape("M-15 22L-9 70H9L15 22Z", _cloth(lining)),
            _shape("M-6 10V22Q0 29 6 22V10Z", "#eeb98c")]


def _face(brow_color):
    return [_shape("M-14-8Q-14-18 0-18T14-8V1Q13 15 0 18Q-13 15-14 1Z", SKIN),
            _both_sides(svg.circle(8.5, 6, 3.4, svg.radial(alpha("#f0776b", 0.5), alpha("#f0776b", 0))),
                        svg.path("M3-.6Q6.3-4 10-1Q6.5 2 3-.6Z", WHITE), svg.circle(6.3, -0.9, 1.7, INK),
                        svg.line("M2.8-.7Q6.3-4 10.4-1.2", INK, 1),
                        svg.line("M2.8-5Q7-7.4 11-4.8", brow_color, 1.3)),
            svg.line("M-.6 0L-2 5.8Q0 7.2 2 6", "#b9774c", 0.9),
            svg.path("M-4.2 10.6Q-1.5 9 0 10Q1.5 9 4.2 10.6Q0 15-4.2 10.6Z", LIPS)]


def _hand(x, y):
    return svg.rect(x - 4.5, y - 4, 9, 8.5, 3.5, SKIN, stroke=INK, stroke_width=0.8)


def king(tone, lining):
    hair = svg.linear(WHITE, "#c5cbd8")
    ermine = [svg.path(f"M{x} {y}l1.3 4h-2.6Z", INK) for x, y in ((19, 25), (26, 28), (18, 34), (15, 43))]
    return [
        _robe(tone, lining),
        _both_sides(_shape("M10 18Q24 20 34 27Q22 40 17 70H7Q13 40 10 18Z", IVORY), ermine,
                    _shape("M12-14Q22-10 20 4Q26 12 20 18Q12 21 10 12Z", hair)),
        _face("#8d94a6"),
        _shape("M-14 2Q-11 10-6 10Q-4 15.5 0 15.5T6 10Q11 10 14 2Q18 24 0 35Q-18 24-14 2Z", hair),
        _both_sides(svg.line("M8 17Q7 24 3 29", "#8d94a6", 0.7),
                    _shape("M0 7.6Q6 5.5 11 12Q4 13.5 0 10Z", WHITE)),
        _shape("M-16-16Q-17-33 0-33T16-16Z", _cloth(tone)),
        _shape("M-16-13L-22-31L-10-22L0-35L10-22L22-31L16-13Z", GILT),
        _shape("M-17-16Q0-20 17-16L16-9.5Q0-13-16-9.5Z", GILT),
        _both_sides(_bead(22, -32, 2.2, IVORY), _bead(10, -13.8, 1.6, TONES[lining].base)),
        _bead(0, -36, 2.4, IVORY), _bead(0, -24, 2.6, TONES[tone].base), _bead(0, -14.6, 1.8, IVORY),
        _shape("M36 20V-26L40-35L44-26V20Z", STEEL), svg.line("M40-26V18", "#7f8ca6", 0.7),
        _shape("M38 22h4v16h-4Z", GILT), _shape("M30 18Q40 21 50 18V22.5Q40 25 30 22.5Z", GILT), _hand(40, 30),
    ]


def queen(tone, lining):
    hair = svg.linear("#6a3a1f", "#2f1810") if tone == "red" else svg.linear("#f2c062", "#b9742a")
    petals = [_bead(*svg.polar(5, turn, 39, -4), 4.2, "#f0586a") for turn in range(0, 360, 72)]
    return [
        _both_sides(_shape("M8 26L31 4Q36 20 28 32Z", IVORY), svg.line("M14 24L31 11M16 27L31 19", GOLD, 0.9)),
        _shape("M0-23C-22-23-20-4-22 6C-28 18-22 28-12 28H12C22 28 28 18 22 6C20-4 22-23 0-23Z", hair),
        _robe(tone, lining),
        _shape("M-6 14Q-6 22-17 24Q-12 38 0 40Q12 38 17 24Q6 22 6 14Z", SKIN),
        _both_sides(_shape("M17 23L22 24.5Q16 42 0 45V40Q12 38 17 23Z", GILT)),
        [_bead(*svg.polar(10, turn, 0, 19), 1.6, WHITE) for turn in range(120, 241, 20)],
        _bead(0, 33, 2.5, TONES[lining].base),
        svg.group(_face("#5a341d"), transform="scale(.94 1)"),
        _both_sides(_shape("M0-15Q5-7 13-5L14.5 3Q20-19 0-20Z", hair), _bead(14, 9, 2, GILT)),
        _shape("M-14-16L-18-29L-11-23L-8-32L-4-24L0-35L4-24L8-32L11-23L18-29L14-16Q0-21-14-16Z", GILT),
        _both_sides(_bead(18, -30, 1.7, WHITE), _bead(8.3, -33, 1.7, WHITE)),
        _bead(0, -36, 2, WHITE), _bead(0, -22, 2, TONES[tone].base),
        svg.line("M39 0Q42 18 38 38", "#1d7a44", 1.8), _shape("M40.5 17Q41 8 50 7Q50 16 40.5 17Z", "#2fa35f"),
        petals, _bead(39, -4, 3, GILT), _hand(39.5, 30),
    ]


def jack(tone, lining):
    hair = svg.linear("#e9b050", "#b06d22") if tone == "red" else svg.linear("#70421f", "#3a2011")
    return [
        _robe(tone, lining),
        _both_sides(_shape("M12-14Q21-9 19 4Q23 13 15 15Q10 14 10 8Z", hair),
                    _shape("M15 23L22 24L16 70H9Z", GILT), _shape("M0 26L8 17L18 23L10 34Z", IVORY)),
        [_bead(0, y, 1.8, GILT) for y in (33, 40, 47)],
        _face("#5a341d"),
        _shape("M-15-3Q-16-16 0-17T15-3Q10-7 8-11Q-2-6-10-10Z", hair),
        _shape("M-8-20C-24-20-31-28-31-37C-20-39-9-33-8-20Z", IVORY),
        _shape("M-17-13C-26-25-8-34 8-32C26-31 28-18 17-12Z", _cloth(tone)),
        _shape("M-17-17Q0-21 17-16V-10.5Q0-15-17-11Z", GILT),
        svg.line("M-11-20Q-18-31-28-35", "#b9a877", 0.8), _bead(-10, -17, 3.2, TONES[lining].base),
        _shape("M38.5-22h3V50h-3Z", "#9a6229"),
        _shape("M40-38L44-26L40-20L36-26Z", STEEL), _shape("M41.5-16Q47-17 49-21Q55-11 49-1Q47-6 41.5-7Z", STEEL),
        art.sparkle(7, GOLD).at(40, -11), _hand(40, 30),
    ]
