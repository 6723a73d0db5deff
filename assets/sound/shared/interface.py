"""The sounds of the interface, and the music of the slot rooms."""

from kit import define
from kit.audio import arpeggio, music, snap, tone

define.sounds("sound", {
    "click.mp3": (tone("A5", 0.1, "wood") + snap(3200).gain(0.2)).level(-13),
    "thongbao.mp3": arpeggio("G5 C6", 0.08, 0.7).room().level(-12),  # a popup opens
    "VaoPhong.mp3": arpeggio("C5 E5 G5", 0.08, 0.7, "wood").room().level(-10),  # a player sits down
    "RoiPhong.mp3": arpeggio("G5 E5 C5", 0.08, 0.7, "wood").room().level(-12),  # a player leaves
})

define.sound("res/quorvel/sound/slot1.mp3", music([
    ("C3 G3 C4 E4", "E5 - G5 A5 G5 - E5 D5"),
    ("A2 E3 A3 C4", "C5 - D5 E5 A4 - - -"),
    ("F2 F3 A3 C4", "A4 - C5 D5 E5 - D5 C5"),
    ("G2 G3 B3 D4", "D5 - E5 G5 D5 - - -"),
    ("C3 G3 C4 E4", "E5 - G5 A5 C6 - A5 G5"),
    ("A2 E3 A3 C4", "A5 - G5 E5 C5 - D5 E5"),
    ("F2 F3 A3 C4", "A4 C5 D5 - E5 D5 C5 A4"),
    ("G2 G3 C4 D4", "G4 - A4 - D5 - - -"),
], beat=0.36))
