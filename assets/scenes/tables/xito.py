"""The Xì Tố table. The buttons flank the hand, and the pot hangs above the table, clear of the timer bars."""

from kit import define, ui


def bet_button(number, caption, x, y, tone):
    return ui.button(f"Button{number}", caption, x, y, 116, 62, tone, size=21)


define.scene("LayerGameXiTo.csb", ui.screen(
    bet_button(4, "Tố 1/4", 64, 104, "orange"),
    bet_button(5, "Tố 1/2", 182, 104, "orange"),
    bet_button(6, "Tố x2", 64, 40, "orange"),
    bet_button(7, "Tất tay", 182, 40, "violet"),
    bet_button(0, "Nhường tố", 954, 104, "blue").set(size=19),
    bet_button(1, "Tố", 1072, 104, "orange"),
    bet_button(3, "Bỏ", 954, 40, "red"),
    bet_button(2, "Theo", 1072, 40, "green"),
    ui.panel("BgBetTable", ui.CENTRE_X, 598, 270, 68),
    ui.money("TextGoldTable", "", ui.CENTRE_X, 612, 23, width=246),
    ui.text("TextGoldFollow", "", ui.CENTRE_X, 584, 19, width=246),
))
