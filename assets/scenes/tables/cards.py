"""A scene for each playing card, centred on its root. Only a face takes touches."""

from art.tables.cards import FOLDER, RANKS
from kit import art, define, nodes

BACK = f"{FOLDER}/back.png"


def card(front):
    return nodes.node("Card").add(front, nodes.image("card_back", BACK),
                                  nodes.image("card_overlay", f"{FOLDER}/overlay.png"))


for name in (f"{rank}_{suit}" for rank in RANKS for suit in art.SUITS):
    define.scene(f"{name}.csb", card(nodes.image(name, f"{FOLDER}/{name}.png", touch=True)))

# A face-down card is a back on both sides, so that turning it over reveals nothing.
define.scene("card_back.csb", card(nodes.sprite("Front", BACK)))
