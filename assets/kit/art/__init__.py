"""The theme's picture templates. Each returns a `Picture`; a `tone` is a key of `palette.TONES`."""

from kit.art.controls import button, check_box, check_mark, icon_button, tab, toggle
from kit.art.emblems import badge, banner, chip, coin, glow, headline, medal, rays, ribbon, sparkle, spinner
from kit.art.icons import ICONS, icon
from kit.art.suits import SUITS, mini_card, suit
from kit.art.surfaces import backdrop, bar, blank, divider, felt, field, panel, plate, popup_frame, row, well

__all__ = [
    "ICONS", "SUITS", "backdrop", "badge", "banner", "bar", "blank", "button", "check_box", "check_mark",
    "chip", "coin", "divider", "felt", "field", "glow", "headline", "icon", "icon_button", "medal",
    "mini_card", "panel", "plate", "popup_frame", "rays", "ribbon", "row", "sparkle", "spinner", "suit",
    "tab", "toggle", "well",
]
