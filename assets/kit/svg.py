"""SVG shapes, paints and effects as strings. Keyword `stroke_width=2` becomes stroke-width="2"."""

import math
from html import escape

from kit import typeface
from kit.palette import BLACK, GOLD, GOLD_DEEP, GOLD_LIGHT, IVORY
from kit.picture import Picture, reference

_LINE_HEIGHT = 1.2
_FILTER_REGION = ('filterUnits="userSpaceOnUse" x="-2000" y="-2000" width="4000" height="4000" '
                  'color-interpolation-filters="sRGB"')


def _join(parts):
    return "".join(part if isinstance(part, str) else _join(part) for part in parts if part)


def canvas(width, height, *parts, **options):
    """A picture of the parts, bottom first. Lists are flattened, and None or False is skipped."""
    return Picture(width, height, _join(parts), **options)


def element(tag, *content, **attributes):
    written = " ".join(f'{key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                       for key, value in attributes.items() if value is not None)
    return f"<{tag} {written}>{_join(content)}</{tag}>"


def group(*parts, **attributes):
    return element("g", *parts, **attributes)


def place(x, y, *parts, scale=1, rotate=0, **attributes):
    """Draws the parts with their origin at (x, y)."""
    return group(*parts, transform=f"translate({x:g} {y:g}) rotate({rotate:g}) scale({scale:g})", **attributes)


def rect(x, y, width, height, radius=0, fill="none", **attributes):
    radius = max(0, min(radius, width / 2, height / 2))
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def inset(width, height, margin, radius, fill="none", **attributes):
    """The rounded rectangle that runs `margin` inside one of the given size and radius."""
    return rect(margin, margin, width - 2 * margin, height - 2 * margin, radius - margin, fill, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill="none", **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def path(data, fill="none", **attributes):
    return element("path", d=data, fill=fill, **attributes)


def line(data, color, width=1, **attributes):
    """A path stroked with round ends and corners."""
    return path(data, stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                **attributes)


def polar(radius, degrees, x=0, y=0):
    """The point at an angle clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polygon_data(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def star_data(x, y, outer, inner, points=5):
    return polygon_data(polar(inner if step % 2 else outer, 180 * step / points, x, y)
                        for step in range(2 * points))


def text(content, x, y, size, fill=IVORY, fit=None, outline=None, outline_width=None, align="center",
         family=typeface.FAMILY, **attributes):
    """Lines of text whose capitals are centred on y, shrunk to be at most `fit` wide."""
    if fit:
        size = typeface.fitted_size(content, size, fit)
    if outline:
        attributes |= {"stroke": outline, "stroke_width": 2 * (outline_width or size / 12),
                       "stroke_linejoin": "round", "paint_order": "stroke"}
    lines = content.split("\n")
    baseline = y + size * (typeface.CAP_HEIGHT - _LINE_HEIGHT * (len(lines) - 1)) / 2
    anchor = {"left": "start", "center": "middle", "right": "end"}[align]
    return _join(element("text", escape(words), x=x, y=baseline + row * size * _LINE_HEIGHT, font_size=size,
                         font_family=family, font_weight="bold", text_anchor=anchor, fill=fill, **attributes)
                 for row, words in enumerate(lines))


def _stops(colors):
    """Colours spread evenly, or given as (offset, colour)."""
    stops = (color if isinstance(color, tuple) else (index / (len(colors) - 1), color)
             for index, color in enumerate(colors))
    return _join(element("stop", offset=offset, stop_color=color) for offset, color in stops)


def linear(*colors, to=(0, 1)):
    """A gradient over the shape's box, from its top left corner towards `to`; downwards by default."""
    return reference("linearGradient", f'x2="{to[0]}" y2="{to[1]}"', _stops(colors))


def linear_between(top, bottom, *colors):
    """A downward gradient between two heights: several shapes can share it, and straight lines use it."""
    return reference("linearGradient", f'gradientUnits="userSpaceOnUse" x2="0" y1="{top}" y2="{bottom}"',
                     _stops(colors))


def radial(*colors, centre=(0.5, 0.5), radius=0.5):
    return reference("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(colors))


def pattern(width, height, *parts):
    return reference("pattern", f'patternUnits="userSpaceOnUse" width="{width}" height="{height}"', _join(parts))


def clip(*shapes):
    """A value for `clip_path`."""
    return reference("clipPath", "", _join(shapes))


def effect(*primitives):
    """A value for `filter`."""
    return reference("filter", _FILTER_REGION, _join(primitives))


def blur(amount):
    return effect(element("feGaussianBlur", stdDeviation=amount))


def shadow(drop=2, softness=2, color=BLACK, opacity=0.5):
    """A soft shadow for `filter`; with no drop and a bright colour, a glow."""
    return effect(f'<feFlood flood-color="{color}" flood-opacity="{opacity}"/>',
                  '<feComposite in2="SourceAlpha" operator="in"/>',
                  f'<feGaussianBlur stdDeviation="{softness:g}"/><feOffset dy="{drop:g}"/>',
                  '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')


def faded():
    """A `filter` that drains the colour from something disabled."""
    return effect(element("feColorMatrix", type="saturate", values=0.1))


GOLD_METAL = linear(GOLD_LIGHT, (0.3, GOLD), (0.7, GOLD_DEEP), "#e9b94d")
GOLD_LEAF = linear((0.2, "#fffbe0"), (0.5, "#ffdc73"), (0.85, "#eda22a"))
