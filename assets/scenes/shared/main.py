"""The root under every screen, with the card tables' shared backdrop."""

from kit import define, nodes, ui

define.scene("SceneMain.csb", ui.screen(
    ui.backdrop(touch=False),
    nodes.sprite("Table", "res/table/room.png", ui.CENTRE_X, ui.CENTRE_Y),
    name="Scene",
))
