"""The sounds of the card tables."""

from kit import define
from kit.audio import arpeggio, chord, clink, jingle, say, scatter, snap, swish

define.sounds("sound", {
    "sound_deal_10.mp3": (scatter(snap, 18, 0.55, 3000) + swish(0.25).after(0.55)).level(-11),  # the shuffle
    "deal_card.mp3": (swish(0.07, 3400) + snap(3000).gain(0.4).after(0.04)).level(-14),
    "select_card.mp3": snap(3800).level(-14),
    "DanhBai.mp3": swish(0.09).gain(0.6) + snap(1900).after(0.06),  # a card is played
    "XepBai.mp3": (swish(0.3).gain(0.4) + scatter(snap, 7, 0.28, 3200)).level(-11),  # the hand is sorted
    "txwj.mp3": arpeggio("E6 A5 E6", 0.1, 0.7).room().level(-10),  # the player's turn
    "AnBai.mp3": snap() + arpeggio("G5 C6 E6", 0.06, 0.6).gain(0.5).after(0.05).room(),  # a discard is taken
    "sound_an_41.mp3": say("Ăn một cây"),  # "I'll take one", called now and then at Chắn
    "Win.mp3": jingle("C5 E5 G5 C6 G5", "C5 G5 C6 E6") + scatter(clink, 10, 0.8, 3000).gain(0.5).after(0.55),
    "Lose.mp3": (arpeggio("E5 D5 C5", 0.2, 1, "soft") + chord("A3 E4 A4", 1.8).after(0.6)).room().level(-11),
})
