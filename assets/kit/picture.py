"""A picture: SVG markup with a size in points, and the way it becomes a PNG."""

import re
import struct
import zlib
from dataclasses import dataclass, replace

from kit.catalog import digest, run_tool

_PNG_HEADER_SIZE = 33  # the signature and the IHDR chunk
_DOUBLE_DENSITY = struct.pack(">IIB", 5669, 5669, 1)  # 144 dpi, which the engine reads as 2 pixels a point

_definitions = {}


def reference(tag, attributes, content=""):
    """Names a gradient, filter, pattern or clip; every picture that uses the result carries it along."""
    key = "d" + digest((tag, attributes, content))[:10]
    _definitions[key] = f'<{tag} id="{key}" {attributes}>{content}</{tag}>'
    return f"url(#{key})"


def _definitions_for(markup):
    found = {}
    for key in dict.fromkeys(re.findall(r"url\(#(\w+)\)", markup)):
        found |= _definitions_for(_definitions[key])
        found[key] = _definitions[key]
    return found


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


@dataclass(frozen=True)
class Picture:
    """Inside a picture the origin is the top left corner and y points down, as in SVG."""

    width: float
    height: float
    body: str = ""
    density: int = 2  # pixels a point; 1 suits soft, large backdrops
    slice: tuple = None  # the nine-slice insets that a scene uses when it stretches this picture

    def at(self, x, y, scale=1, rotate=0, opacity=1):
        """Markup that draws this picture inside another, centred on (x, y)."""
        return (f'<g opacity="{opacity:g}" transform="translate({x:g} {y:g}) rotate({rotate:g}) '
                f'scale({scale:g}) translate({-self.width / 2:g} {-self.height / 2:g})">{self.body}</g>')

    def over(self, *markup):
        """This picture with more drawn on top."""
        return replace(self, body=self.body + "".join(markup))

    def fitted(self, width, height):
        """This picture scaled to fit, and centred in, another size."""
        scale = min(width / self.width, height / self.height)
        return Picture(width, height, self.at(width / 2, height / 2, scale), self.density)

    def render(self):
        pixels = round(self.width * self.density), round(self.height * self.density)
        document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels[0]}" height="{pixels[1]}" '
                    f'viewBox="0 0 {self.width:g} {self.height:g}" preserveAspectRatio="none">'
                    f'<defs>{"".join(_definitions_for(self.body).values())}</defs>{self.body}</svg>')
        png = run_tool("rsvg-convert", stdin=document.encode())
        if self.density == 1:
            return png
        return png[:_PNG_HEADER_SIZE] + _chunk(b"pHYs", _DOUBLE_DENSITY) + png[_PNG_HEADER_SIZE:]
