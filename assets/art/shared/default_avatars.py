"""The round portraits of players who have no picture of their own."""

from kit import define, svg
from kit.palette import GOLD, INK, IVORY, WHITE, alpha

SIZE = 80
SKIN, SKIN_SHADE = svg.linear("#ffe0c0", "#f5c294"), "#e5aa7b"
HAIR = svg.linear("#43302f", "#1c1418")


def portrait(light, dark, *parts):
    disc = (SIZE / 2,) * 3
    return svg.canvas(SIZE, SIZE, svg.group(svg.circle(*disc, svg.radial(light, dark, centre=(0.5, 0.35), radius=0.7)),
                                            parts, clip_path=svg.clip(svg.circle(*disc, WHITE))))


def head():
    return [[svg.circle(x, 38, 3.2, SKIN_SHADE) for x in (25, 55)],
            svg.path("M25 30Q25 16 40 16T55 30V37Q54 51 40 54Q26 51 25 37Z", SKIN),
            [[svg.ellipse(x, 37, 1.9, 2.4, INK), svg.circle(x + 0.6, 36.1, 0.7, WHITE),
              svg.line(f"M{x - 3} 32.4q3-1.8 6 0", "#33242a", 1.3)] for x in (33.5, 46.5)],
            [svg.ellipse(x, 43, 3, 2, alpha("#f0776b", 0.25)) for x in (30.5, 49.5)],
            svg.line("M38.6 42.4q1.4 1.2 2.8 0", "#cf8f62", 1.1)]


def man():
    return portrait(
        "#79bdf7", "#22549f",
        svg.path("M7 82Q8 62 31 58H49Q72 62 73 82Z", svg.linear("#263763", "#111b38")),
        svg.path("M31 57H49L40 84Z", IVORY), svg.path("M34 48H46V58L40 63L34 58Z", SKIN_SHADE),
        svg.line("M31 58L26 66L31 68L29 71L38 82M49 58L54 66L49 68L51 71L42 82", "#4a5f97", 1),
        svg.path("M40 65L33 61.5V69ZM40 65L47 61.5V69Z", "#d0202f"), svg.circle(40, 65, 1.9, "#9c1420"),
        head(), svg.path("M35 46H45Q44 50 40 50T35 46Z", WHITE, stroke="#a85546", stroke_width=0.7),
        svg.path("M25 37Q19 20 28 15Q34 6 48 10Q61 12 57 28L55 37Q54 28 50 24Q39 29 29 25Q26 29 25 37Z", HAIR))


def woman():
    return portrait(
        "#ffc1c4", "#c2477a",
        svg.path("M40 10C18 10 19 32 18 44C17 54 12 62 20 70H60C68 62 63 54 62 44C61 32 62 10 40 10Z", HAIR),
        svg.path("M35 48H45V60H35Z", SKIN_SHADE),
        svg.path("M12 82Q13 65 33 61L34 56Q40 59 46 56L47 61Q67 65 68 82Z", svg.linear("#e23a44", "#a81626")),
        svg.line("M34 56.5Q40 59.5 46 56.5M33 61.5Q40 65 47 61.5M40 63.5Q36 71 25 73", GOLD, 1.1),
        head(), svg.path("M35.5 46.4Q40 45.4 44.5 46.4Q40 52 35.5 46.4Z", "#d3364a"),
        svg.line("M32 35.8l-2-1M48 35.8l2-1", INK, 0.9),
        svg.path("M24 42Q18 13 40 13T56 42Q55 29 46 22Q40 29 27 31Q25 35 24 42Z", HAIR),
        [svg.circle(x, 44, 1.7, GOLD) for x in (25, 55)],
        [svg.circle(*svg.polar(3.2, turn, 55, 21), 2.6, IVORY) for turn in range(0, 360, 72)],
        svg.circle(55, 21, 1.9, GOLD))


define.pictures("res/quorvel/02_home", {"avt-3.png": man(), "avt-5.png": woman()})
