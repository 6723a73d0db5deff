"""Gives things the names under which the client asks for them."""

import json
import math
from dataclasses import replace
from typing import NamedTuple

from kit import catalog, nodes, svg

_SHEET_GAP = 2  # keeps neighbouring frames from bleeding into each other


def _json(name, value):
    catalog.add(name, catalog.Text(json.dumps(value, ensure_ascii=False, separators=(",", ":"))))


def picture(name, source):
    catalog.add(name, source)


def pictures(folder, table):
    """Defines each picture of a {file name: picture} table in the folder."""
    for name, source in table.items():
        picture(f"{folder}/{name}" if folder else name, source)


def sound(name, source):
    catalog.add(name, replace(source, file_type=name.rpartition(".")[2]))


def sounds(folder, table):
    """Defines each sound of a {file name: sound} table in the folder."""
    for name, source in table.items():
        sound(f"{folder}/{name}", source)


def font(name, source):
    catalog.add(name, source)


def scene(name, root):
    _json(name, root.to_json(name))


def frame_sheet(name, image_name, frames):
    """Packs a {frame name: picture} table into one picture, and defines the index `name` of its frames."""
    columns = math.ceil(math.sqrt(len(frames)))
    step_x = math.ceil(max(frame.width for frame in frames.values())) + _SHEET_GAP
    step_y = math.ceil(max(frame.height for frame in frames.values())) + _SHEET_GAP
    boxes = {key: (index % columns * step_x, index // columns * step_y, frame.width, frame.height)
             for index, (key, frame) in enumerate(frames.items())}
    cells = [svg.place(x, y, frames[key].body, clip_path=svg.clip(svg.rect(0, 0, width, height)))
             for key, (x, y, width, height) in boxes.items()]
    picture(image_name, svg.canvas(columns * step_x, math.ceil(len(frames) / columns) * step_y, cells))
    _json(name, {"image": image_name, "frames": boxes})


class Piece(NamedTuple):
    """A moving picture. Each key is a dict of `t` (seconds) and any of x, y, scale, rotation, opacity."""

    picture: object
    keys: list


def animation(name, pieces, clip="animation"):
    """Defines a keyframed animation of one clip. Pieces go back to front, and rest as in their first key."""
    named = {f"piece{index}": piece for index, piece in enumerate(pieces)}
    _json(name, {
        "pieces": [{"name": key, "image": nodes.file_name(piece.picture, name)}
                   | {field: value for field, value in piece.keys[0].items() if field != "t"}
                   for key, piece in named.items()],
        "clips": {clip: {"duration": max(piece.keys[-1]["t"] for piece in named.values()),
                         "tracks": {key: piece.keys for key, piece in named.items()}}},
    })
