"""The sounds of the slot machine."""

from kit import define
from kit.audio import arpeggio, clink, glide, jingle, knock, scatter, snap, swish, tone

define.sounds("sound", {
    "Slot_Spin_Button.wav": (knock(380) + glide("C4", "C5", 0.25).gain(0.5)).level(-11),
    "Slot_Spin_Loop.wav": snap(1500).repeat(13, 0.09).level(-22),  # five of these overlap
    "Slot_Stop.wav": knock(300).repeat(5, 0.2).level(-10),  # played once, for all the reels
    "Slot_Bet_Change_Button.wav": tone("E6", 0.2, "wood").level(-13),
    "Slot_Card_Turn.wav": (swish(0.12) + tone("A5", 0.3).gain(0.4)).level(-14),
    "Slot_Win.wav": arpeggio("C5 E5 G5 C6", 0.07).room().level(-10),
    "Slot_Bonus_Win.wav": arpeggio("E5 G5 A5 C6 E6", 0.06).room().level(-10),
    "Slot_Coin.wav": scatter(clink, 14, 0.9, 3000).level(-14),
    "Slot_Big_Win.mp3": jingle("G4 C5 E5 G5 E5 G5", "C5 E5 G5 C6") + scatter(clink, 18, 1.6, 2800).gain(0.5).after(0.6),
    "Slot_Mega_Win.mp3": jingle("C5 C5 E5 G5 - G5 A5 C6 D6", "C5 G5 C6 E6", 0.13)
                         + scatter(clink, 28, 2.4, 3000).gain(0.5).after(0.9),
})
