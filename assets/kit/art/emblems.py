"""Pictures that announce and reward: ribbons, banners, badges, money and light."""

from kit import svg, typeface
from kit.art import icons
from kit.palette import BLACK, GOLD, GOLD_LIGHT, IVORY, TONES, WHITE, alpha, mix


def glow(width=200, height=None, color=GOLD):
    height = height or width
    paint = svg.radial(alpha(color, 0.85), (0.35, alpha(color, 0.4)), (0.7, alpha(color, 0.1)), alpha(color, 0))
    return svg.canvas(width, height, svg.rect(0, 0, width, height, 0, paint), density=1)


def rays(size=400, color=GOLD, count=16):
    """A sunburst that fades outwards."""
    half, step = size / 2, 360 / count
    beams = "".join(svg.polygon_data([(half, half), *(svg.polar(half, step * (index + side), half, half)
                                                      for side in (-0.24, 0.24))]) for index in range(count))
    paint = svg.radial(alpha(color, 0.9), (0.5, alpha(color, 0.35)), alpha(color, 0))
    return svg.canvas(size, size, svg.path(beams, paint), glow(size * 0.7, color=color).at(half, half))


def sparkle(size=24, color=GOLD_LIGHT):
    star = svg.path("M12 0Q13 11 24 12Q13 13 12 24Q11 13 0 12Q11 11 12 0Z", color)
    return svg.canvas(24, 24, glow(20, color=color).at(12, 12), star).fitted(size, size)


def spinner(size=72):
    """A ring of gold dots, to be turned clockwise."""
    dots = [svg.circle(*svg.polar(28, 30 * index, 36, 36), 2.4 + index * 0.3, GOLD, opacity=0.15 + index * 0.077)
            for index in range(12)]
    return svg.canvas(72, 72, dots).fitted(size, size)


def _lettering(caption, x, y, size, fit, fill, outline):
    return svg.group(svg.text(caption, x, y, size, fill, fit=fit, outline=outline),
                     filter=svg.shadow(size / 18, size / 30, opacity=0.6))


def headline(caption, width=None, height=64, tone="gold"):
    """Large outlined lettering on nothing: results, calls and logos."""
    shades, size = TONES[tone], height * 0.6 / (caption.count("\n") + 1)
    width = width or round(typeface.text_width(caption, size) + height * 0.3)
    fill = svg.linear((0.2, mix(shades.light, WHITE, 0.7)), (0.5, shades.light), (0.85, shades.base))
    return svg.canvas(width, height, _lettering(caption, width / 2, height * 0.53, size, width - height * 0.25,
                                                fill, mix(shades.edge, BLACK, 0.35)))


def ribbon(width=360, height=64, caption="", tone="red"):
    """A gold-edged band with swallow tails; without a caption it stretches sideways."""
    shades = TONES[tone]
    tail, band, drop = height * 0.5, height * 0.8, height * 0.18
    end = [svg.path(svg.polygon_data([(1.5, drop), (tail * 1.5, drop), (tail * 1.5, height - 2), (1.5, height - 2),
                                      (tail * 0.5, (height + drop - 2) / 2)]),
                    svg.linear(shades.dark, mix(shades.dark, shades.edge, 0.6)), stroke=svg.GOLD_METAL,
                    stroke_width=1.4, stroke_linejoin="round"),
           svg.path(svg.polygon_data([(tail, band), (tail * 1.5, band), (tail * 1.5, height - 2)]), shades.edge)]
    cloth = svg.linear(mix(shades.light, shades.base, 0.45), (0.45, shades.base), shades.dark)
    fill, outline = (shades.text, None) if tone in ("gold", "ivory") else (svg.GOLD_LEAF, shades.edge)
    lettering = svg.text(caption, width / 2, band * 0.54 + 1, band * 0.56, fill, fit=width - 2 * tail - band * 0.4,
                         outline=outline)
    return svg.canvas(
        width, height, end, svg.group(end, transform=f"matrix(-1 0 0 1 {width} 0)"),
        svg.rect(tail, 1.5, width - 2 * tail, band, height * 0.09, cloth, stroke=svg.GOLD_METAL, stroke_width=2.2,
                 filter=svg.shadow(1.5, 1.2)),
        svg.rect(tail + 3, 4, width - 2 * tail - 6, band * 0.42, 3, alpha(WHITE, 0.1)),
        caption and lettering,
        slice=None if caption else (height, height // 2 - 1, height, height // 2 - 1))


def banner(caption, width=360, height=110, tone="red"):
    """A captioned ribbon with a glow and sparkles, for wins and special hands. Grey and black get neither."""
    festive = tone not in ("grey", "black")
    spots = ((0.13, 0.2, 0.24), (0.88, 0.17, 0.3), (0.72, 0.86, 0.18), (0.3, 0.88, 0.14))
    return svg.canvas(
        width, height,
        festive and glow(width, height).body,
        ribbon(width * 0.96, height * 0.7, caption, tone).at(width / 2, height * 0.55),
        festive and [sparkle(height * size).at(width * x, height * y) for x, y, size in spots])


def badge(caption, width=None, height=32, tone="red"):
    """A small gold-rimmed pill with a word or a number; as wide as its caption unless told."""
    shades, size = TONES[tone], height * 0.56
    width = width or max(height, round(typeface.text_width(caption, size) + height * 0.8))
    return svg.canvas(
        width, height,
        svg.inset(width, height, 0, height / 2, alpha(shades.edge, 0.9)),
        svg.inset(width, height, 1.5, height / 2, svg.linear(shades.light, (0.4, shades.base), shades.dark),
                  stroke=svg.GOLD_METAL, stroke_width=1.6),
        svg.text(caption, width / 2, height * 0.51, size, shades.text, fit=width - height * 0.4,
                 outline=alpha(shades.edge, 0.55) if shades.text == WHITE else None, outline_width=size / 16))


def medal(caption="", size=64, tone="gold", icon=None):
    """A rosette with a number, a short word or an icon."""
    shades = TONES[tone]
    return svg.canvas(
        64, 64,
        svg.path(svg.star_data(32, 31.5, 30, 26, 16), svg.linear(shades.light, shades.dark), stroke=shades.edge,
                 stroke_linejoin="round", filter=svg.shadow(1, 0.7)),
        svg.circle(32, 31.5, 22.5, svg.linear(shades.dark, shades.light)),
        svg.circle(32, 31.5, 20.5, svg.linear(shades.light, shades.base, shades.dark)),
        icons.icon(icon, 26, shades.text).at(32, 31.5) if icon else svg.text(caption, 32, 31.5, 28, shades.text, fit=34),
    ).fitted(size, size)


def coin(size=32):
    """One Xu: a gold coin with a square hole."""
    gold = TONES["gold"]
    return svg.canvas(
        64, 64,
        svg.circle(32, 33.5, 29.5, gold.edge),
        svg.circle(32, 31, 29.5, svg.linear(GOLD_LIGHT, gold.base, gold.dark, to=(0.6, 1)), stroke="#a9690f"),
        svg.circle(32, 31, 23, svg.linear(gold.dark, gold.base, gold.light, to=(0.6, 1)), stroke="#b9770f",
                   stroke_width=1.5),
        svg.rect(23.5, 22.5, 17, 17, 2, "#8a5209", stroke=GOLD_LIGHT, stroke_width=2.6),
        [svg.circle(*svg.polar(16.5, turn, 32, 31), 2.2, "#a9690f") for turn in range(0, 360, 90)],
    ).fitted(size, size)


def chip(caption="", size=72, tone="red"):
    """A betting chip with its value in the middle."""
    shades = TONES[tone]
    return svg.canvas(
        72, 72,
        svg.circle(36, 37.5, 33, shades.edge, filter=svg.shadow(0.6, 0.6)),
        svg.circle(36, 35, 33, svg.linear(mix(shades.light, shades.base, 0.4), shades.dark), stroke=shades.edge),
        [svg.place(36, 35, svg.rect(-5, -32.3, 10, 8, 1.2, IVORY), rotate=turn) for turn in range(0, 360, 45)],
        svg.circle(36, 35, 22.5, svg.linear(WHITE, "#eadfc4"), stroke=svg.GOLD_METAL, stroke_width=2),
        svg.circle(36, 35, 19.5, stroke=alpha(shades.base, 0.55), stroke_dasharray="2 2.08"),
        svg.text(caption, 36, 35, 20, shades.edge, fit=35) if caption
        else icons.icon("star", 24, shades.base).at(36, 34.5),
    ).fitted(size, size)
