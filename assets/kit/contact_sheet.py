"""Lays built pictures side by side at their size in points, to be looked over."""

import base64
import fnmatch
import struct

from kit import svg
from kit.catalog import ResourceError, path_of
from kit.palette import MUTED

_WIDTH, _GAP, _CAPTION, _NARROWEST = 1500, 10, 16, 70


def _pictures(folder, patterns):
    """Yields the name, data, width and height of each matching picture."""
    for path in sorted(folder.rglob("*.*")):
        name = str(path.relative_to(folder))
        if path.suffix in (".png", ".jpg") and any(fnmatch.fnmatch(name, path_of(glob)) for glob in patterns):
            data = path.read_bytes()
            density = 2 if data[37:41] == b"pHYs" else 1
            yield path.stem, data, *(side / density for side in struct.unpack_from(">II", data, 16))


def write(target, folder, patterns):
    cells, x, y, bottom = [], _GAP, _GAP, 0
    for name, data, width, height in _pictures(folder, patterns):
        span = max(width, _NARROWEST)
        if x + span > _WIDTH:
            x, y = _GAP, bottom
        cells += [svg.element("image", x=x + (span - width) / 2, y=y, width=width, height=height,
                              href="data:image/png;base64," + base64.b64encode(data).decode()),
                  svg.text(name, x + span / 2, y + height + _CAPTION / 2, 11, MUTED, fit=span)]
        x, bottom = x + span + _GAP, max(bottom, y + height + _CAPTION + _GAP)
    if not cells:
        raise ResourceError(f"no picture matches {' '.join(patterns)}")
    target.write_bytes(svg.canvas(_WIDTH, bottom, svg.rect(0, 0, _WIDTH, bottom, 0, "#15303c"), cells,
                                  density=1).render())
