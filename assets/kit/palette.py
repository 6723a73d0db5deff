"""The theme's colours: night blue and green felt, gold accents, ivory cards."""

from typing import NamedTuple

WHITE = "#ffffff"
BLACK = "#000000"
NIGHT = "#0b1633"
NIGHT_DEEP = "#050b1d"
NIGHT_LIGHT = "#1c3568"
FELT = "#12744a"
FELT_DEEP = "#07402b"
FELT_LIGHT = "#23a06a"
GOLD = "#f7cd5f"
GOLD_LIGHT = "#fff2b8"
GOLD_DEEP = "#b57a1c"
IVORY = "#fff8e7"
INK = "#1b2033"  # black suits, and text on ivory
CRIMSON = "#d0202f"  # red suits
BROWN = "#4d2a05"  # text on gold

# Text on night blue or felt.
TEXT = IVORY
MUTED = "#a3b6dc"
WIN = "#7be79b"
LOSS = "#ff8c85"


class Tone(NamedTuple):
    """The shades of one glossy material, and the colour of text on it."""

    light: str
    base: str
    dark: str
    edge: str
    text: str = WHITE


TONES = {
    "gold": Tone("#ffeb9c", "#f8c243", "#df9118", "#7d4a08", BROWN),
    "green": Tone("#62dc8c", "#22a85a", "#12803f", "#08461f"),
    "blue": Tone("#68b8ff", "#2c7be0", "#1a55b3", "#0c2a63"),
    "red": Tone("#ff8172", "#dd3238", "#ab1826", "#5c0a14"),
    "orange": Tone("#ffbd66", "#f5821f", "#cf5a0c", "#6e2d04"),
    "violet": Tone("#c596ff", "#8b4fe0", "#6230b0", "#321566"),
    "cyan": Tone("#74e8ea", "#19adbd", "#0d8094", "#06434f"),
    "quiet": Tone("#3f5d9c", "#263f77", "#1a2d5a", "#09122b", IVORY),
    "grey": Tone("#8d96a9", "#6b7488", "#535b6e", "#272c3a", "#d5dae5"),
    "ivory": Tone("#ffffff", "#fbf3df", "#e2d5b5", "#8a7a55", INK),
    "black": Tone("#555c70", "#2b3040", "#171a25", "#06070c", IVORY),
}


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from the first to the second."""
    pairs = zip(bytes.fromhex(first[1:7]), bytes.fromhex(second[1:7]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def alpha(color, opacity):
    """The colour as "#rrggbbaa"."""
    return f"{color[:7]}{round(opacity * 255):02x}"
