"""What the account's screens share.

The floating mini-game button starts over x 815 to 905 and y 355 to 445, so no control or value stands there.
"""

from kit import art, nodes, ui
from kit.palette import MUTED

TABS_Y = 524


def row(width, pitch, *children, name="Button0", **keys):
    """A list row that is placed by its centre. Its children's y is 0 on its middle line."""
    height = pitch - 8
    return ui.row(name, width, height, x=width / 2, anchor=(0.5, 0.5), **keys).add(
        nodes.node("Cells", 0, height / 2).add(children))


def empty_notice(name, text, icon, x, y):
    return ui.body(name, text, x, y - 40, 480, 36, 26, color=MUTED, visible=False).add(
        nodes.sprite("Emblem", art.icon(icon, 84), 240, 96, opacity=130))


def side_note(title, text, emblem):
    """The card at the right of a shop page."""
    return ui.panel("SideNote", 1012, 254, 200, 460).add(
        nodes.sprite("Emblem", emblem, 100, 340),
        ui.heading("Heading", title, 100, 238, 23, width=176),
        ui.divider(100, 212, 160),
        ui.body("Note", text, 100, 106, 168, 180, 18, valign="top"))
