"""The lobby's tile of each game: an emblem on a cloth of its own colour, over the game's name."""

from kit import art, define, props, svg
from kit.palette import BLACK, CRIMSON, GOLD, INK, NIGHT_DEEP, TONES, WHITE, Tone, alpha, mix

SIZE = 184
_MIDDLE = SIZE / 2

_CLOTHS = TONES | {
    "rose": Tone("#ff9cc6", "#d93c84", "#a01c5c", "#4f0a2c"),
    "wood": Tone("#dba468", "#9c5f2a", "#6e3c15", "#331906"),
    "indigo": Tone("#9aa2ff", "#5158d8", "#32359e", "#16174d"),
}


def _tile(name, cloth, *emblem):
    shades = _CLOTHS[cloth]
    face = {"x": 7, "y": 5, "width": SIZE - 14, "height": SIZE - 14, "radius": 24}
    return svg.canvas(
        SIZE, SIZE,
        svg.rect(4, 2, SIZE - 8, SIZE - 8, 27, svg.GOLD_METAL, filter=svg.shadow(2.5, 1.6, opacity=0.7)),
        svg.group(
            svg.rect(**face, fill=svg.radial(shades.light, (0.4, shades.base), (0.75, shades.dark), shades.edge,
                                             centre=(0.5, 0.4), radius=0.75)),
            art.rays(260, WHITE, 14).at(_MIDDLE, 74, opacity=0.3),
            emblem,
            svg.path("M0 134Q92 122 184 134V184H0Z", svg.linear(mix(shades.edge, BLACK, 0.15), NIGHT_DEEP),
                     stroke=GOLD, stroke_width=1.6, filter=svg.shadow(-2, 2)),
            clip_path=svg.clip(svg.rect(**face, fill=WHITE))),
        svg.rect(**face, stroke=alpha("#3b2406", 0.9), stroke_width=1.2),
        svg.text(name, _MIDDLE, 155, 25, svg.GOLD_LEAF, fit=140, outline="#2a1502"))


def _football():
    patch = svg.path(svg.polygon_data(svg.polar(15, 72 * corner) for corner in range(5)), INK)
    seams = [svg.place(0, 0, svg.line("M0-15V-29L-19-39M0-29L19-39", INK, 1.4), rotate=72 * side) for side in range(5)]
    rim = [svg.place(*svg.polar(45, 72 * side + 36), patch, rotate=72 * side + 216) for side in range(5)]
    ball = svg.circle(0, 0, 44, WHITE)
    shade = svg.radial((0.45, alpha(BLACK, 0)), (1, alpha(BLACK, 0.5)), centre=(0.38, 0.32), radius=0.7)
    return [svg.place(_MIDDLE, 66, svg.circle(0, 0, 44, WHITE, filter=svg.shadow(3, 3)),
                      svg.group(patch, seams, rim, clip_path=svg.clip(ball)), svg.circle(0, 0, 44, shade)),
            art.badge("Sắp ra mắt", 116, 27).at(_MIDDLE, 110)]


def _whirlwind():
    """The whirlwind that the "lốc" of Xâm lốc means."""
    return [svg.ellipse(_MIDDLE + ring % 2 * 6 - 3, 44 + ring * 19, 78 - ring * 13, 17 - ring * 2,
                        stroke=alpha(WHITE, 0.75), stroke_width=3.5, stroke_linecap="round",
                        stroke_dasharray=f"{150 - ring * 20} 16 8 14") for ring in range(5)]


def _chan_card(number, suit, color):
    """The long, narrow card of Chắn, with its two characters."""
    return svg.canvas(
        32, 108,
        svg.rect(1, 1, 30, 104, 5, props.PAPER, stroke="#a89a78", stroke_width=0.8, filter=svg.shadow(1.2, 1)),
        [svg.text(sign, 16, y, 19, color, family="WenQuanYi Micro Hei") for sign, y in ((number, 16), (suit, 38))],
        svg.rect(6, 54, 20, 44, 2, stroke=color), svg.path(svg.star_data(16, 76, 9, 3.5, 4), color))


def _bowl_and_plate():
    """The bowl of Xóc Đĩa, lifted from its four counters."""
    china, blue = svg.linear(WHITE, "#dfe8f7", "#9fb2d6", to=(1, 0.6)), "#2456b0"
    counters = ((66, 100, CRIMSON), (96, 94, WHITE), (88, 111, CRIMSON), (119, 105, WHITE))
    return [svg.ellipse(_MIDDLE, 103, 72, 26, china, filter=svg.shadow(3, 2)),
            svg.ellipse(_MIDDLE, 103, 65, 22, stroke=blue, stroke_width=2, stroke_dasharray="5 3"),
            svg.ellipse(_MIDDLE, 104, 54, 17, "#b4c5e6"),
            [svg.ellipse(x, y, 12, 6.5, color, stroke="#5c3a2a", stroke_width=0.8, filter=svg.shadow(1.5, 0.4))
             for x, y, color in counters],
            svg.place(100, 66,
                      svg.rect(-16, -48, 32, 10, 3, blue),
                      svg.path("M-52 0C-50-28-30-42 0-42S50-28 52 0Q0 18-52 0Z", china, filter=svg.shadow(4, 3)),
                      svg.line("M-50-5Q0 12 50-5", blue, 3),
                      props.lotus(40, ("#cfe0ff", "#6f9ae6", blue), blue).at(0, -19), rotate=15)]


_CHAN_HAND = (("二", "萬", INK), ("九", "索", CRIMSON), ("五", "文", INK), ("八", "萬", CRIMSON), ("三", "索", INK))

# By the number of the game's button.
_TILES = [
    _tile("TAMBERIN", "quiet", props.lotus(132).at(_MIDDLE, 70)),
    _tile("BÓNG ĐÁ", "black", _football()),
    _tile("BA CÂY", "orange", props.fan(props.cards("A-ro 3-bich 6-co", 66), _MIDDLE, 70, 22, 92)),
    _tile("XÂM LỐC", "cyan", _whirlwind(), props.fan(props.cards("Q-tep K-ro A-bich", 52), _MIDDLE, 70, 17, 90)),
    _tile("TIẾN LÊN", "red", props.fan(props.cards("2-bich 2-tep 2-ro 2-co", 58), _MIDDLE, 86, 15, 96),
          svg.group(art.icon("crown", 46).at(_MIDDLE, 31), filter=svg.shadow(1.5, 1.2))),
    _tile("PHỎM", "green", props.spread(props.cards("7-co 8-co 9-co", 50), 74, 54, 27),
          props.spread(props.cards("K-tep K-ro K-bich", 50), 112, 98, 27)),
    _tile("CHẮN", "wood", props.fan([_chan_card(*card) for card in _CHAN_HAND], _MIDDLE, 74, 15, 92)),
    _tile("XÌ TỐ", "indigo", props.fan(props.cards("? A-co A-bich", 58), 84, 62, 18, 84),
          props.chip_stack(142, 112, 6, "red", 0.8), props.chip_stack(44, 116, 3, "green", 0.8)),
    _tile("LIÊNG", "violet", props.fan(props.cards("J-bich Q-co K-ro", 60), _MIDDLE, 62, 20, 88),
          props.coin_heap(_MIDDLE, 122, 3, 32)),
    _tile("XÓC ĐĨA", "rose", _bowl_and_plate()),
    _tile("MẬU BINH", "blue", props.spread(props.cards("Q-co Q-tep Q-ro", 40), _MIDDLE, 42, 25),
          props.spread(props.cards("5-tep 6-ro 7-bich 8-co 9-tep", 40), _MIDDLE, 72, 25),
          props.spread(props.cards("10-co J-co Q-co K-co A-co", 40), _MIDDLE, 102, 27)),
]

define.pictures("res/entry", {f"game{number}.png": tile for number, tile in enumerate(_TILES)})
