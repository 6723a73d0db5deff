"""The seven symbols of the reels, and the chests and the key of the bonus."""

from kit import art, props, svg
from kit.palette import BLACK, CRIMSON, GOLD, GOLD_LIGHT, TONES, WHITE, alpha

SIZE = 120

_EDGE = "#5a3305"
_BRASS = svg.linear("#b57a1c", (0.3, "#fff2b8"), (0.55, GOLD), "#a9690f", to=(1, 0))
_WOOD = svg.linear("#b4672a", "#7a3b12")


def _symbol(halo, *parts):
    return svg.canvas(SIZE, SIZE, art.glow(SIZE, color=halo).at(60, 60, opacity=0.6),
                      svg.group(parts, filter=svg.shadow(2.5, 1.8)))


def jar():
    """The hũ, in which a jackpot gathers."""
    clay = svg.radial("#5fe0b0", (0.5, "#14966a"), "#064a34", centre=(0.35, 0.35), radius=0.75)
    return _symbol(
        GOLD, props.coin_heap(60, 34, 3, 26),
        svg.path("M38 46C10 60 14 102 44 110H76C106 102 110 60 82 46Z", clay, stroke="#043324", stroke_width=2),
        svg.rect(29, 36, 62, 13, 6.5, _BRASS, stroke=_EDGE, stroke_width=1.5),
        svg.path("M60 55L84 79L60 103L36 79Z", CRIMSON, stroke=GOLD, stroke_width=2.5, stroke_linejoin="round"),
        art.coin(26).at(60, 79))


def star():
    facets = [svg.path(svg.polygon_data([(60, 64), svg.polar(52, turn, 60, 64), svg.polar(25, turn + 36, 60, 64)]),
                       alpha("#321566", 0.3)) for turn in range(0, 360, 72)]
    return _symbol(
        TONES["violet"].light,
        svg.path(svg.star_data(60, 64, 52, 25), svg.linear("#ecd6ff", "#a868f5", "#7a3fd0"), stroke=GOLD,
                 stroke_width=3.5, stroke_linejoin="round"),
        facets, art.sparkle(26, WHITE).at(84, 32))


def _chest_box():
    return [svg.rect(14, 60, 92, 44, 5, _WOOD, stroke="#3c1c0c", stroke_width=2),
            svg.line("M16 76H104M16 90H104", alpha(BLACK, 0.25), 1.4),
            [svg.rect(x, 60, 11, 44, 1, _BRASS, stroke=_EDGE) for x in (23, 86)],
            svg.rect(11, 55, 98, 10, 3, svg.GOLD_METAL, stroke=_EDGE),
            svg.rect(49, 52, 22, 27, 6, svg.GOLD_METAL, stroke=_EDGE, stroke_width=1.4),
            svg.circle(60, 63, 4, _EDGE), svg.line("M60 63v9", _EDGE, 3)]


def chest():
    return _symbol(
        TONES["orange"].light,
        svg.path("M14 60V46Q14 20 40 20H80Q106 20 106 46V60Z", _WOOD, stroke="#3c1c0c", stroke_width=2),
        svg.line("M20 34H100M16 46H104", alpha(BLACK, 0.22), 1.4),
        [svg.path(band, _BRASS, stroke=_EDGE) for band in ("M23 58V42Q23 24 34 20H45Q34 26 34 42V58Z",
                                                           "M97 58V42Q97 24 86 20H75Q86 26 86 42V58Z")],
        _chest_box())


def open_chest():
    return _symbol(GOLD, svg.path("M18 58L12 14H108L102 58Z", "#5a2a0c", stroke=GOLD, stroke_width=3,
                                  stroke_linejoin="round"),
                   art.glow(100, 70).at(60, 44), props.coin_heap(60, 52, 4, 27), _chest_box())


def key():
    return _symbol(GOLD, svg.place(
        60, 60, svg.path("M-8-5H52V22H43V12H36V22H27V5H-8Z", svg.GOLD_METAL, stroke=_EDGE, stroke_width=1.6),
        svg.circle(-28, 0, 19, stroke=_EDGE, stroke_width=14), svg.circle(-28, 0, 19, stroke=svg.GOLD_METAL,
                                                                         stroke_width=11), rotate=-35))


def seven():
    shape = "M24 16H98V36Q68 66 66 108H34Q40 68 68 40H42V50H24Z"
    return _symbol(TONES["red"].light, svg.path(shape, stroke=_EDGE, stroke_width=10, stroke_linejoin="round"),
                   svg.path(shape, svg.linear("#ff8172", CRIMSON, "#8f1020"), stroke=svg.GOLD_METAL, stroke_width=6,
                            stroke_linejoin="round"),
                   svg.line("M33 24H88", alpha(WHITE, 0.5), 3))


def bell():
    return _symbol(
        GOLD, svg.circle(60, 17, 7, stroke=GOLD, stroke_width=4), svg.circle(60, 100, 11, "#c9861c", stroke=_EDGE),
        svg.path("M60 20C30 20 36 62 18 86H102C84 62 90 20 60 20Z", _BRASS, stroke=_EDGE, stroke_width=2),
        svg.line("M30 68Q60 76 90 68", alpha(_EDGE, 0.5), 2),
        svg.rect(13, 84, 94, 13, 6.5, _BRASS, stroke=_EDGE, stroke_width=2))


def lotus():
    return _symbol("#ff8fc0", svg.ellipse(60, 92, 48, 13, svg.linear("#4fd07f", "#12803f"), stroke="#08461f"),
                   props.lotus(116, (WHITE, "#ff9cc6", "#e2397f"), "#7d1246").at(60, 56))


def gem():
    facets = (("M34 22L42 48H10Z", "#8fe9ff"), ("M34 22H60L42 48Z", "#d9f9ff"), ("M60 22L78 48H42Z", "#a8efff"),
              ("M60 22H86L78 48Z", "#6fd6fa"), ("M86 22L110 48H78Z", "#3fb4ee"), ("M10 48H42L60 106Z", "#35aef0"),
              ("M42 48H78L60 106Z", "#72dafc"), ("M78 48H110L60 106Z", "#1879cf"))
    return _symbol(TONES["cyan"].light,
                   [svg.path(shape, color, stroke=alpha(WHITE, 0.7), stroke_linejoin="round") for shape, color in facets],
                   svg.line("M34 22H86L110 48L60 106L10 48Z", "#0c4a8c", 2), art.sparkle(28, GOLD_LIGHT).at(34, 26))


SYMBOLS = (jar(), star(), chest(), seven(), bell(), lotus(), gem())
