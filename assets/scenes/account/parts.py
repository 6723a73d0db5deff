"""What the account's screens share.

The floating mini-game button starts over x 848 to 906 and y 389 to 442, so no control or value stands there.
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
    return ui.panel("SideNote", 964, 254, 296, 460).add(
        nodes.sprite("Emblem", emblem, 148, 310),
        ui.heading("Heading", title, 148, 208, 26, width=256),
        ui.divider(148, 180, 240),
        ui.body("Note", text, 148, 92, 248, 144, 20, valign="top"))
