"""The combinations of a Chắn declaration, read aloud."""

from kit import define
from kit.audio import say

CALLS = {
    "uxuong": "Ù xuông", "thong": "Thông", "uchi": "Chì", "thienu": "Thiên ù", "diau": "Địa ù", "chiuu": "Chíu ù",
    "ubon": "Ù bòn", "bachthu": "Bạch thủ", "kinhtuchi": "Kính tứ chi", "thapthanh": "Thập thành",
    "bachdinh": "Bạch định", "tamdo": "Tám đỏ", "anbon": "Ăn bòn", "chi": "Ù chi",
}
COUNTED = {"{}leo": "{} lèo", "{}tom": "{} tôm", "{}thienkhai": "{} thiên khai", "co{}chiu": "Có {} chíu"}
COUNTS = {"": "", "2": "hai", "3": "ba", "4": "bốn"}

CALLS |= {stem.format(digit): words.format(count) for stem, words in COUNTED.items() for digit, count in COUNTS.items()}

define.sounds("sound", {f"u_{stem}.mp3": say(words) for stem, words in CALLS.items()})
