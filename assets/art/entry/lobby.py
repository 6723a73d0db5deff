"""The lobby's room, and its slot machines with the stands that carry their jackpots."""

from kit import art, define, props, svg
from kit.palette import BLACK, CRIMSON, GOLD, GOLD_LIGHT, IVORY, NIGHT_DEEP, TONES, WHITE, alpha

_GARLAND_TOP = 72


def _room():
    """Strings of lights and lanterns hang from the header."""
    span = 1136 / 5
    hooks = [span * index for index in range(6)]
    wires = [svg.line(f"M{x:g} {_GARLAND_TOP}q{span / 2:g} 68 {span:g} 0", alpha(GOLD, 0.45), 1.2) for x in hooks]
    bulbs = [(x + span * along, _GARLAND_TOP + 136 * along * (1 - along) + 3)
             for x in hooks for along in (step / 8 for step in range(1, 8))]
    lanterns = [props.lantern(x, _GARLAND_TOP, 20, "orange" if index in (1, 2) else "red", 0.8)
                for index, x in enumerate(hooks[1:-1])]
    return art.backdrop().over(svg.group(
        wires, [[art.glow(26).at(x, y), svg.circle(x, y, 2.6, GOLD_LIGHT)] for x, y in bulbs], lanterns))


def _machine(name, stake, tone, symbol, crest, width=212):
    """A cabinet whose three reels show `symbol`. It is drawn 212 points wide and scaled to `width`."""
    shades = TONES[tone]
    lacquer = svg.linear(shades.dark, (0.25, shades.base), (0.75, shades.base), shades.edge, to=(1, 0))
    drum = svg.linear("#9a8f78", (0.25, IVORY), (0.5, WHITE), (0.75, IVORY), "#9a8f78")
    return svg.canvas(
        212, 256,
        svg.line("M190 168h9V112", "#d5dae5", 5),
        svg.circle(199, 106, 10, svg.radial("#ffb0a6", CRIMSON, centre=(0.35, 0.3), radius=0.6)),
        svg.path("M22 252V92Q22 36 106 36T190 92V252Z", lacquer, stroke=svg.GOLD_METAL, stroke_width=4,
                 stroke_linejoin="round", filter=svg.shadow(1, 2)),
        [[art.glow(18).at(x, y), svg.circle(x, y, 3, GOLD_LIGHT)]
         for x, y in ((40, 72), (54, 58), (72, 51), (140, 51), (158, 58), (172, 72))],
        svg.group(crest.at(106, 33), filter=svg.shadow(1.5, 1.5)),
        svg.text(name, 106, 87, 24, svg.GOLD_LEAF, fit=148, outline=shades.edge),
        svg.rect(31, 109, 150, 80, 10, NIGHT_DEEP, stroke=svg.GOLD_METAL, stroke_width=3),
        [[svg.rect(x - 22, 115, 44, 68, 5, drum), symbol.at(x, 149)] for x in (59, 106, 153)],
        svg.rect(14, 198, 184, 54, 10, svg.linear(shades.dark, shades.edge), stroke=svg.GOLD_METAL, stroke_width=3),
        svg.rect(26, 207, 160, 36, 18, alpha(NIGHT_DEEP, 0.65)),
        svg.text(stake, 106, 225, 20, IVORY, fit=144),
    ).fitted(width, round(256 * width / 212))


def _stand(caption, tone, width, height):
    """A plinth with a dark window 34 points above its foot, where the amount shows."""
    shades = TONES[tone]
    return svg.canvas(
        width, height,
        svg.rect(18, 0, width - 36, height - 12, 0, svg.linear(BLACK, (0.15, shades.edge), shades.dark),
                 stroke=svg.GOLD_METAL, stroke_width=2),
        svg.text(caption, width / 2, height - 82, 19, svg.GOLD_LEAF, outline=shades.edge),
        [art.icon("star", 14).at(width / 2 + side * 72, height - 82) for side in (-1, 1)],
        svg.rect(4, height - 58, width - 8, 48, 14, svg.linear(BLACK, "#14224a"), stroke=svg.GOLD_METAL,
                 stroke_width=3, filter=svg.shadow(3, 2)))


_SEVEN = svg.canvas(44, 60, svg.text("7", 22, 30, 56, svg.linear("#ff6a5c", CRIMSON), outline="#7d1020",
                                     outline_width=1.6))

define.pictures("res/entry", {
    "lobby_room.png": _room(),
    "room0.png": _machine("CHƠI THỬ", "Không mất Xu", "green", art.suit("tep", 34, "#12803f"), props.lotus(76)),
    "room1.png": _machine("THÓC GIỐNG", "100 Xu / dòng", "blue", art.icon("bell", 38, "#df9118"),
                          art.medal(size=60, icon="star")),
    "room2.png": _machine("THÓC BẠC", "1.000 Xu / dòng", "violet", art.coin(38), art.medal(size=60, icon="trophy")),
    "room3.png": _machine("THÓC VÀNG", "10.000 Xu / dòng", "red", _SEVEN, art.icon("crown", 64), 240),
    "stand0.png": _stand("LÀM QUEN", "green", 212, 133),
    "stand1.png": _stand("HŨ THƯỞNG", "blue", 212, 133),
    "stand2.png": _stand("HŨ THƯỞNG", "violet", 212, 133),
    "stand3.png": _stand("HŨ THƯỞNG", "red", 240, 121),
    "avatar_ring.png": svg.canvas(92, 92, svg.circle(46, 46, 41.5, stroke=svg.GOLD_METAL, stroke_width=4,
                                                     filter=svg.shadow(0.5, 1))),
})
