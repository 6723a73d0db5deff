"""The bowl and the chips of Xóc Đĩa."""

from kit import define
from kit.audio import clink, knock, scatter

define.sounds("sound", {
    "dice_shake.mp3": (scatter(clink, 4, 0.12, 2100).gain(0.6) + knock(700)).repeat(10, 0.2).level(-10),
    "coindrop.mp3": (clink(2400) + clink(2900).gain(0.6).after(0.05)).level(-14),
    "GetNcoin.mp3": scatter(clink, 12, 0.45, 2600).level(-12),
})
