"""The floating mini-game button, and the pieces that both mini games' windows are made of."""

from art.games import floating
from kit import art, define, nodes, ui
from kit.palette import TEXT, WHITE, alpha

ROW_HEIGHT = 38


def clock(name, text_name, x, y, size=30, **keys):
    return nodes.sprite(name, art.badge("", size, size, "blue"), x, y, **keys).add(
        ui.text(text_name, "0", size / 2, size / 2, round(size * 0.55), WHITE, width=size - 7))


def window(name, title, x, y, width, height, close):
    """A panel that is dragged by its title."""
    return ui.popup(name, None, width, height, close, x=x, y=y).add(
        nodes.image("BtnLogo", art.ribbon(290, 66, title), width / 2, height - 2, touch=True))


def list_page(name, title, width, columns, *more_cells):
    """`columns` lists the label's name, the caption, the centre and the width of each column, and perhaps a colour.
    A column without a name has only a caption."""
    inner, height = width - 64, 560
    row = nodes.panel("Button0", inner / 2, 0, inner, ROW_HEIGHT, anchor=(0.5, 0.5)).add(
        nodes.panel("Image_3_0", 0, 0, inner, ROW_HEIGHT, fill=alpha(WHITE, 0.07)),
        [ui.text(label, "...", x, ROW_HEIGHT / 2, 19, color[0] if color else TEXT, width=span)
         for label, _, x, span, *color in columns if label],
        more_cells)
    return ui.popup(name, title, width, height).add(
        ui.column_header("Header", {caption: x for _, caption, x, *_ in columns}, width / 2, height - 72, inner),
        ui.well("Well", width / 2, 246, inner, 432),
        nodes.scroll("ScrollView_2", 32, 34, inner, 424).add(row))


# The button is a little off centre, so that it starts between two tiles of the lobby and beside the middle of
# the tables' controls. The menu stays on the screen wherever the button is dragged.
define.scene("NodeBtnMiniGame.csb", nodes.node("MiniGameButton").add(
    nodes.image("minigame_bg", art.panel(radius=30), 0, -46, 136, 66, touch=True).add(
        nodes.button("Button_2", floating.taixiu(58), 36, 34).add(clock("clock_bg", "Text", 8, 49, 23, visible=False)),
        nodes.button("Button_3", floating.minipoker(58), 100, 34)),
    nodes.button("Button_1", floating.main_button(), 12, 13).add(clock("clock_bg", "Text", 47, 41, 23, visible=False)),
))
