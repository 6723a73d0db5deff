"""The three animations of flying money ("tiền bay"), about the middle of the screen."""

import math
import random

from kit import art, define, svg, ui
from kit.define import Piece
from kit.palette import GOLD_LIGHT, TONES, alpha

DURATION = 1.5  # they are played at half speed, for three seconds
FADE = 0.15
KEYS_PER_FLIGHT = 12
FLOOR = -ui.HEIGHT / 2 - 60  # just out of sight

COIN = art.coin(72)
SPARKLE = art.sparkle(56)
RAYS = art.rays(440)


def banknote(tone):
    shades = TONES[tone]
    return svg.canvas(
        116, 60,
        svg.inset(116, 60, 1, 6, svg.linear(shades.light, shades.base, to=(1, 1)), stroke=shades.edge),
        svg.inset(116, 60, 6, 8, stroke=alpha(GOLD_LIGHT, 0.8), stroke_width=1.5),
        svg.circle(58, 30, 19, shades.dark),
        art.coin(30).at(58, 30),
        [svg.text("Xu", x, 30, 16, GOLD_LIGHT, outline=shades.dark) for x in (23, 93)])


NOTES = [banknote("green"), banknote("red")]


def flight(picture, start, seconds, pose):
    """Shows the picture for a while, sampling `pose(progress)` for its keys."""
    def key(time, progress, opacity):
        return {"t": round(time, 3), "opacity": opacity} | {
            field: round(value, 2) for field, value in pose(progress).items()}

    steps = [step / KEYS_PER_FLIGHT for step in range(1, KEYS_PER_FLIGHT + 1)]
    return Piece(picture, [key(0, 0, 0), key(start, 0, 0),
                           *(key(start + seconds * step, step, 255 if step < 1 else 0) for step in steps)])


def thrown(picture, chance, reach):
    """Leaps from the middle in an arc, and falls off the screen."""
    across, lift = chance.uniform(-reach, reach), chance.uniform(250, 1500)
    size, spin = chance.uniform(0.45, 0.85), chance.uniform(-540, 540)
    return flight(picture, chance.uniform(0.01, 0.65), chance.uniform(0.7, 0.85), lambda p: {
        "x": across * p * (2 - p), "y": lift * p + (FLOOR - lift) * p * p,
        "scale": size * min(1, 0.3 + 3 * p), "rotation": spin * p})


def raining(picture, chance):
    """Sways down from above the screen."""
    column, phase = chance.uniform(-ui.WIDTH / 2, ui.WIDTH / 2), chance.uniform(0, math.tau)
    size, tilt = chance.uniform(0.55, 1), chance.uniform(-60, 60)
    return flight(picture, chance.uniform(0.01, 0.6), chance.uniform(0.7, 0.9), lambda p: {
        "x": column + 35 * math.sin(phase + 7 * p), "y": FLOOR * (2 * p - 1),
        "scale": size, "rotation": tilt + 35 * math.cos(phase + 7 * p)})


def twinkle(chance, reach):
    x, y = chance.uniform(-reach, reach), chance.uniform(-220, 270)
    return flight(SPARKLE, chance.uniform(0.01, 1.15), 0.35, lambda p: {
        "x": x, "y": y, "scale": math.sin(math.pi * p), "rotation": 90 * p})


def sunburst(scale):
    """Faint enough for the banner of the win to be read through it."""
    return Piece(RAYS, [{"t": 0, "scale": 0.2, "rotation": 0, "opacity": 0},
                        {"t": FADE, "scale": scale, "rotation": 6, "opacity": 110},
                        {"t": DURATION - FADE, "rotation": 54},
                        {"t": DURATION, "rotation": 60, "opacity": 0}])


def effect(number, reach, coins, notes=0, rain=0):
    chance = random.Random(number)  # the same flights in every build
    define.animation(f"effect/tienbay{number}/tienbay{number}_fx.json", [
        sunburst(reach / 350),
        *(raining(chance.choice([COIN, *NOTES]), chance) for _ in range(rain)),
        *(thrown(chance.choice(NOTES), chance, reach) for _ in range(notes)),
        *(thrown(COIN, chance, reach) for _ in range(coins)),
        *(twinkle(chance, reach * 0.8) for _ in range(coins // 2)),
    ])


effect(1, reach=380, coins=24)
effect(2, reach=540, coins=36, notes=14)
effect(3, reach=680, coins=40, notes=12, rain=40)
