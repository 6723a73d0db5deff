"""What the shop shows: prepaid cards, phones and heaps of Xu."""

from kit import art, props, svg
from kit.palette import BLACK, GOLD, NIGHT_DEEP, TONES, WHITE, alpha


def phone_card(carrier, value, tone, width=140, height=132):
    """A prepaid card over a dark strip for its price."""
    shades = TONES[tone]
    return svg.canvas(
        width, height,
        svg.inset(width, height, 1, 14, alpha(NIGHT_DEEP, 0.9), stroke=svg.GOLD_METAL, stroke_width=1.6),
        svg.rect(5, 5, width - 10, 88, 10, svg.linear(shades.base, shades.dark, shades.edge, to=(0.5, 1))),
        svg.path(f"M5 62Q{width * 0.45} 20 {width - 5} 34V15q0-10-10-10H15Q5 5 5 15Z", alpha(WHITE, 0.14)),
        svg.text(carrier, width / 2, 27, 20, WHITE, fit=width - 28, filter=svg.shadow(1, 0.6)),
        svg.text(value, width / 2, 64, 36, svg.GOLD_LEAF, outline=shades.edge, outline_width=2))


def smartphone(tone):
    shades = TONES[tone]
    return svg.canvas(
        220, 250,
        art.glow(220, 250, shades.base).body,
        svg.rect(53, 12, 114, 226, 18, svg.linear("#e8ecf5", "#7d869c", to=(1, 1)), filter=svg.shadow(3, 3)),
        svg.rect(56, 15, 108, 220, 15, "#10131d"),
        svg.rect(61, 34, 98, 180, 4, svg.linear(shades.light, shades.base, shades.edge, to=(0.6, 1))),
        svg.path("M61 150Q105 110 159 130V214H61Z", alpha(BLACK, 0.22)),
        svg.path("M61 38Q61 34 65 34H135L61 140Z", alpha(WHITE, 0.16)),
        svg.rect(98, 23, 24, 3.5, 2, "#3a4054"), svg.rect(96, 222, 28, 5, 2.5, "#3a4054"),
        art.icon("star", 44, WHITE).at(110, 108))


def treasure(rows, width=240, height=150):
    return svg.canvas(
        width, height,
        art.glow(width, height, GOLD).at(width / 2, height / 2, opacity=0.6),
        props.coin_heap(width / 2, height / 2 + rows * 8, rows, 44),
        [art.sparkle(size).at(width * x, height * y) for x, y, size in ((0.22, 0.3, 22), (0.8, 0.24, 28))])
