"""The four suits under their Vietnamese names, and a small playing card."""

from kit import svg
from kit.palette import CRIMSON, INK, IVORY, WHITE

# name: (colour, outline in a box 100 wide around the origin)
SUITS = {
    "bich": (INK, "M0-50C-12-30-45-14-45 11C-45 35-16 39-5 22C-6 35-10 43-18 50H18C10 43 6 35 5 22"
                  "C16 39 45 35 45 11C45-14 12-30 0-50Z"),
    "tep": (INK, "M-13-9A22.5 22.5 0 1 1 13-9A22.5 22.5 0 1 1 5 19C6 34 10 43 18 50H-18"
                 "C-10 43-6 34-5 19A22.5 22.5 0 1 1-13-9Z"),
    "ro": (CRIMSON, "M0-50Q17-22 41 0Q17 22 0 50Q-17 22-41 0Q-17-22 0-50Z"),
    "co": (CRIMSON, "M0 48C-12 27-47 7-47-20C-47-50-8-54 0-24C8-54 47-50 47-20C47 7 12 27 0 48Z"),
}


def suit(name, size=48, color=None):
    """Spades "bich", clubs "tep", diamonds "ro" or hearts "co"."""
    own_color, outline = SUITS[name]
    return svg.canvas(size, size, svg.place(size / 2, size / 2, svg.path(outline, color or own_color),
                                            scale=size / 100))


def mini_card(rank, suit_name, width=56):
    """A card reduced to its rank and suit, for emblems, reels and help pages."""
    card = svg.canvas(
        60, 82,
        svg.rect(2, 1, 56, 77, 6, svg.linear(WHITE, IVORY, "#efe3c6"), stroke="#a89a78", stroke_width=0.8,
                 filter=svg.shadow(1.2, 0.9)),
        svg.text(rank, 7, 16, 26, SUITS[suit_name][0], align="left", letter_spacing=-1.5),
        suit(suit_name, 36).at(35, 53))
    return card.fitted(width, round(width * 82 / 60))
