"""The font files, and the width of a text in the theme's typeface."""

import functools
import struct
import unicodedata
from dataclasses import dataclass
from pathlib import Path

from kit.catalog import ResourceError, run_tool

FAMILY = "Quicksand"
CAP_HEIGHT = 0.7  # of the font size

# The names under which scenes and code ask for fonts.
REGULAR = "res/quorvel/Font/UTM Avo.ttf"
BOLD = "res/quorvel/Font/UTM AvoBold.ttf"
FALLBACK = "res/fonts/fallback.ttf"


@dataclass(frozen=True)
class Font:
    """An installed font."""

    family: str
    style: str

    def render(self):
        files = run_tool("fc-list", "--format=%{file}\n", f"{self.family}:style={self.style}")
        if not files:
            raise ResourceError(f"the font {self.family} {self.style} is not installed")
        return Path(min(files.decode().splitlines())).read_bytes()


THEME_FONT = Font(FAMILY, "Bold")


def _words(data, offset, count):
    return struct.unpack_from(f">{count}H", data, offset)


def _glyphs(data, cmap):
    """Yields (code point, glyph) from a TrueType character map's format 4 table."""
    records = range(_words(data, cmap + 2, 1)[0])
    tables = (cmap + struct.unpack_from(">I", data, cmap + 8 + 8 * index)[0] for index in records)
    table = next(offset for offset in tables if _words(data, offset, 1) == (4,))
    stride = _words(data, table + 6, 1)[0]
    for segment in range(table + 14, table + 14 + stride - 2, 2):
        indirection = segment + 2 + 3 * stride
        last, first, delta, jump = (_words(data, offset, 1)[0] for offset in
                                    (segment, segment + 2 + stride, segment + 2 + 2 * stride, indirection))
        for code in range(first, last + 1):
            glyph = _words(data, indirection + jump + 2 * (code - first), 1)[0] if jump else code
            yield code, (glyph + delta) & 0xFFFF


@functools.cache
def _advances():
    """Each character's advance, as a fraction of the font size."""
    data = THEME_FONT.render()
    tables = dict(struct.unpack_from(">4s4xI", data, 12 + 16 * index) for index in range(_words(data, 4, 1)[0]))
    units = _words(data, tables[b"head"] + 18, 1)[0]
    widths = _words(data, tables[b"hmtx"], 2 * _words(data, tables[b"hhea"] + 34, 1)[0])[::2]
    return {chr(code): widths[min(glyph, len(widths) - 1)] / units
            for code, glyph in _glyphs(data, tables[b"cmap"])}


def text_width(text, size):
    """The width of the widest line, in points."""
    lines = unicodedata.normalize("NFC", text).split("\n")
    return size * max(sum(_advances().get(letter, 1) for letter in line) for line in lines)


def fitted_size(text, size, width):
    """`size`, or the smaller size at which the text is `width` wide."""
    return min(size, width / max(text_width(text, 1), 1e-6))
