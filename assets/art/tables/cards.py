"""The 52 faces, the back and the overlay of the playing cards.

Rank and suit keep within the leftmost 38 points, which is all that shows of a card in a tight row.
"""

from art.tables import court_figures
from kit import art, define, svg
from kit.palette import GOLD, GOLD_DEEP, IVORY, NIGHT, WHITE, alpha

WIDTH, HEIGHT, RADIUS = 145, 200, 12
RANKS = ("3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2")
FOLDER = "res/cards"

MIDDLE_X, MIDDLE_Y = WIDTH / 2, HEIGHT / 2
INDEX_X = 21.5

# Pips as (column, row), each from -1 to 1.
CORNERS = [(column, row) for column in (-1, 1) for row in (-1, 1)]
SIX = CORNERS + [(-1, 0), (1, 0)]
EIGHT_AT_SIDES = CORNERS + [(column, row / 3) for column, row in CORNERS]
PIPS = {
    "2": [(0, -0.8), (0, 0.8)],
    "3": [(0, -0.9), (0, 0), (0, 0.9)],
    "4": CORNERS,
    "5": CORNERS + [(0, 0)],
    "6": SIX,
    "7": SIX + [(0, -0.5)],
    "8": SIX + [(0, -0.5), (0, 0.5)],
    "9": EIGHT_AT_SIDES + [(0, 0)],
    "10": EIGHT_AT_SIDES + [(0, -2 / 3), (0, 2 / 3)],
}
FIGURES = {"J": court_figures.jack, "Q": court_figures.queen, "K": court_figures.king}
ROBES = {"bich": ("blue", "red"), "tep": ("green", "red"), "ro": ("red", "green"), "co": ("red", "blue")}


def both_ways_up(*parts):
    return [parts, svg.group(parts, transform=f"rotate(180 {MIDDLE_X} {MIDDLE_Y})")]


def card(*parts):
    paper = svg.linear(WHITE, (0.6, "#fffbef"), "#f5ecd5", to=(0.4, 1))
    return svg.canvas(WIDTH, HEIGHT,
                      svg.inset(WIDTH, HEIGHT, 0.8, RADIUS, alpha(NIGHT, 0.45), filter=svg.blur(0.5)),
                      svg.inset(WIDTH, HEIGHT, 1.8, RADIUS, paper, stroke="#9c937d", stroke_width=0.8), parts)


def index(rank, suit):
    color = art.SUITS[suit][0]
    squeeze, nudge = {"10": (0.72, 7.5), "Q": (0.84, 0)}.get(rank, (1, 0))
    lettering = svg.text(rank, nudge, 0, 43, color, outline=color, outline_width=0.6, letter_spacing=-1)
    return [svg.group(lettering, transform=f"translate({INDEX_X} 26) scale({squeeze} 1)"),
            art.suit(suit, 28).at(INDEX_X, 65)]


def pips(rank, suit):
    size = {"2": 46, "3": 44, "9": 26, "10": 26}.get(rank, 30)
    reach = 66 if rank in ("9", "10") else 62
    return [art.suit(suit, size).at(MIDDLE_X + 17.5 * column, MIDDLE_Y + reach * row, rotate=180 if row > 0 else 0)
            for column, row in PIPS[rank]]


def ace(suit):
    color, outline = art.SUITS[suit]
    return svg.place(MIDDLE_X, MIDDLE_Y,
                     svg.place(0, 0, svg.line(outline, GOLD_DEEP, 1.4), scale=0.78),
                     svg.place(0, 0, svg.path(outline, color), scale=0.67),
                     svg.place(0, 0, svg.line(outline, GOLD, 2.2), scale=0.46),
                     svg.path(svg.star_data(0, 0, 10, 3, 4), GOLD),
                     [svg.path(svg.star_data(0, y, 7, 2.2, 4), GOLD_DEEP) for y in (-58, 58)])


def court(rank, suit):
    """A double-headed figure in a frame that steps around the two indices."""
    frame = ("M47 9H130q6 0 6 6V108q0 6-6 6H110q-6 0-6 6V185q0 6-6 6"
             "H15q-6 0-6-6V92q0-6 6-6H35q6 0 6-6V15q0-6 6-6Z")
    upper_half = svg.clip(svg.path(f"M0 0H{WIDTH}V{MIDDLE_Y}H0Z", WHITE))
    figure = svg.group(svg.place(79, 52, FIGURES[rank](*ROBES[suit]), scale=1.04), clip_path=upper_half)
    belt = svg.rect(0, MIDDLE_Y - 3.5, WIDTH, 7, 0, court_figures.GILT, stroke=NIGHT, stroke_width=0.8)
    return [svg.path(frame, svg.radial("#fffaea", "#f6e3b0", radius=0.7)),
            svg.group(both_ways_up(figure), belt, clip_path=svg.clip(svg.path(frame, WHITE))),
            svg.circle(MIDDLE_X, MIDDLE_Y, 10, IVORY, stroke=GOLD_DEEP, stroke_width=1.6),
            art.suit(suit, 12).at(MIDDLE_X, MIDDLE_Y),
            svg.line(frame, GOLD_DEEP, 1.3)]


def face(rank, suit):
    middle = court(rank, suit) if rank in FIGURES else ace(suit) if rank == "A" else pips(rank, suit)
    return card(middle, both_ways_up(index(rank, suit)))


def back():
    wine = "#6d0d1b"
    lattice = svg.pattern(14.5, 20, svg.line("M7.25 0L14.5 10L7.25 20L0 10Z", alpha(GOLD, 0.4), 0.8),
                          svg.path(svg.star_data(7.25, 10, 3, 1.1, 4), alpha(GOLD, 0.55)))
    petals = [svg.place(0, 0, svg.path("M0-7Q9-17 0-29Q-9-17 0-7Z", svg.GOLD_LEAF, stroke=wine), rotate=turn)
              for turn in range(0, 360, 45)]
    return card(
        svg.inset(WIDTH, HEIGHT, 8, RADIUS + 3, svg.radial("#c92637", "#7d1020", radius=0.75)),
        svg.inset(WIDTH, HEIGHT, 14, RADIUS + 6, lattice, stroke=GOLD, stroke_width=1.5),
        svg.place(MIDDLE_X, MIDDLE_Y,
                  svg.path("M0-66Q14-36 46 0Q14 36 0 66Q-14 36-46 0Q-14-36 0-66Z", wine, stroke=GOLD, stroke_width=1.5),
                  svg.circle(0, 0, 34, wine, stroke=GOLD, stroke_width=2), petals, svg.circle(0, 0, 4.5, GOLD),
                  [svg.path(svg.star_data(0, y, 6, 2, 4), GOLD) for y in (-44, 44)]))


define.pictures(FOLDER, {f"{rank}_{suit}.png": face(rank, suit) for rank in RANKS for suit in art.SUITS})
define.pictures(FOLDER, {
    "back.png": back(),
    "overlay.png": svg.canvas(WIDTH, HEIGHT, svg.inset(WIDTH, HEIGHT, 1.4, RADIUS, alpha(NIGHT, 0.36))),
})
