"""The room with the oval table that the card games share, and the buttons of its top bar."""

from kit import art, define, svg, ui
from kit.palette import BLACK, GOLD, NIGHT_DEEP, WHITE, alpha

# The rail runs under the seats of every game.
TABLE_WIDTH, TABLE_HEIGHT = 980, 490
TABLE_X, TABLE_Y = ui.CENTRE_X, 330
RAIL = 30


def oval(margin, fill="none", **attributes):
    return svg.inset(TABLE_WIDTH, TABLE_HEIGHT, margin, TABLE_HEIGHT / 2, fill, **attributes)


def crest():
    """Printed tone on tone, so that cards and messages stay legible over it."""
    ink = "#04301e"
    suits = [art.suit(name, 22, ink).at(x, -44) for name, x in zip(("bich", "co", "tep", "ro"), (-48, -16, 16, 48))]
    return svg.place(TABLE_WIDTH / 2, TABLE_HEIGHT / 2, suits,
                     svg.text("TAMBERIN", 0, 0, 48, ink, letter_spacing=7),
                     svg.line("M-130-44H-76M76-44H130M-130 38H-18M18 38H130", ink, 2),
                     svg.path(svg.star_data(0, 38, 10, 3.5, 4), ink), opacity=0.2)


def table():
    cloth_edge = RAIL + 9
    cloth = art.felt(TABLE_WIDTH - 2 * cloth_edge, TABLE_HEIGHT - 2 * cloth_edge, TABLE_HEIGHT)
    return svg.canvas(
        TABLE_WIDTH, TABLE_HEIGHT,
        svg.place(0, 26, oval(-6, alpha(BLACK, 0.7), filter=svg.blur(18))),
        svg.place(0, 11, oval(1, "#1a0b05")),
        oval(0, svg.linear("#63351a", "#48230f", "#3c1c0c"), stroke="#170903", stroke_width=1.5),
        oval(RAIL * 0.45, stroke=svg.linear(alpha("#e8a765", 0.6), alpha("#c47f42", 0.25), alpha("#d8955a", 0.45)),
             stroke_width=8, filter=svg.blur(4)),
        oval(5, stroke=alpha(GOLD, 0.3), stroke_dasharray="6 5"),
        oval(RAIL - 1, "#1a0b05"),
        oval(RAIL + 1, svg.GOLD_METAL),
        oval(RAIL + 6, "#2a1706"),
        cloth.at(TABLE_WIDTH / 2, TABLE_HEIGHT / 2),
        svg.group(svg.place(0, 4, oval(cloth_edge - 4, stroke=alpha(BLACK, 0.6), stroke_width=18, filter=svg.blur(8))),
                  clip_path=svg.clip(oval(cloth_edge, WHITE))),
        oval(cloth_edge + 42, stroke=alpha(GOLD, 0.3), stroke_width=2),
        oval(cloth_edge + 48, stroke=alpha(GOLD, 0.14)),
        crest())


def bar_button(icon, caption):
    return svg.canvas(76, 80, art.icon_button(icon, 60).at(38, 30),
                      svg.text(caption, 38, 69, 15, fit=70, outline=NIGHT_DEEP, outline_width=2))


define.picture("res/table/room.png",
               svg.canvas(ui.WIDTH, ui.HEIGHT, art.backdrop().body, table().at(TABLE_X, TABLE_Y)))
define.pictures("res/quorvel", {
    "01_splash/splash_bt_back.png": bar_button("back", "Thoát"),
    "02_home/home_icon_caidat.png": bar_button("settings", "Cài đặt"),
    "07_gameplay/banchoi_bt_chat.png": bar_button("chat", "Trò chuyện"),
    # The quit mark, drawn off centre so that it sits on the back button's rim and not on its arrow.
    "02_home/home_bg_nc.png.png": svg.canvas(56, 56, art.icon_button("check", 30, "red").at(38, 17)),
})
