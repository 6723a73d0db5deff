"""The cards and the lever of Mini Poker.

The server numbers the cards from 0 to 51 without saying which is which. We assume that card n has the rank
n // 4, from the two up to the ace, and the suit n % 4: spades, clubs, diamonds, hearts.
"""

import math

from art.tables import cards
from kit import art, define, svg
from kit.palette import IVORY, NIGHT_DEEP, TONES

RANKS = ("2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A")
DECK = [(rank, suit) for rank in RANKS for suit in art.SUITS]

_LEVER_FRAMES = 9


def tile(rank, suit):
    """A card as one line of a list has room for it."""
    return svg.canvas(46, 30, svg.inset(46, 30, 1, 5, IVORY, stroke="#9c937d"),
                      svg.text(rank, 14, 15, 19, art.SUITS[suit][0], fit=20), art.suit(suit, 17).at(34, 15))


def blurred(index):
    smear = svg.effect(svg.element("feGaussianBlur", stdDeviation="0.6 7"))
    face = cards.face(RANKS[index], list(art.SUITS)[index % 4]).at(44, 60.5, 0.6)
    return svg.canvas(88, 121, svg.inset(88, 121, 1, 7, IVORY), svg.group(face, filter=smear), density=1)


def _lever(frame):
    """The knob swings down towards the player, and comes back."""
    swing = math.sin(math.pi * frame / (_LEVER_FRAMES - 1))
    knob_y, red = 24 + 128 * swing, TONES["red"]
    steel = svg.linear("#6b7488", "#f2f5fb", "#6b7488", to=(1, 0))
    return svg.canvas(
        56, 180,
        svg.rect(6, 84, 44, 52, 10, svg.GOLD_METAL, stroke="#3b2406"),
        svg.rect(21, 90, 14, 40, 7, NIGHT_DEEP),
        svg.rect(23.5, min(knob_y, 106), 9, abs(knob_y - 110) + 6, 4.5, steel, stroke="#272c3a"),
        svg.circle(28, knob_y, 20 + 4 * swing, svg.radial("#ffd0c8", (0.3, red.light), (0.7, red.base), red.edge,
                                                          centre=(0.38, 0.32), radius=0.7), stroke=red.edge))


define.frame_sheet("res/animation/cangat.plist", "res/animation/cangat.png",
                   {f"{frame + 1}.png": _lever(frame) for frame in range(_LEVER_FRAMES)})
