"""The node types of a scene file, one function each.

Positions are points from the parent's bottom left corner, y up. Further keywords are the format's keys
(`text_color` for "textColor"). A picture is the name of a defined one, or a `Picture` itself.
"""

from kit import catalog, typeface
from kit.picture import Picture

_COMMON = "name x y width height anchor scale rotation z tag visible color opacity"
_WIDGET = "touch enabled bright"
_KEYS = {kind: frozenset(f"{_COMMON} {keys}".split()) for kind, keys in {
    "node": "",
    "sprite": "image slice",
    "label": "text font size align valign fit shadow outline",
    "panel": f"{_WIDGET} fill image slice clip",
    "image": f"{_WIDGET} image slice",
    "button": f"{_WIDGET} image pressed disabled slice text font size textColor outline shadow",
    "checkbox": f"{_WIDGET} image mark checked",
    "scroll": f"{_WIDGET} direction innerWidth innerHeight",
    "list": f"{_WIDGET} direction gap",
}.items()}
_FILE_KEYS = ("image", "pressed", "disabled", "mark", "font")


def _camel_case(key):
    first, *rest = key.split("_")
    return first + "".join(word.capitalize() for word in rest)


def file_name(source, user):
    """The name under which `user` finds a file. Unnamed pictures are filed by content, and so shared."""
    if not isinstance(source, Picture):
        catalog.need(source, user)
        return source
    name = f"res/theme/{catalog.digest(source)[:12]}.png"
    catalog.add(name, source)
    return name


class Node:
    def __init__(self, kind, children=(), **keys):
        self.kind, self.keys, self.children = kind, {}, []
        self.set(**keys).add(children)

    def set(self, **keys):
        """Sets keys, or with None removes them, and returns the node."""
        merged = self.keys | {_camel_case(key): value for key, value in keys.items()}
        self.keys = {key: value for key, value in merged.items() if value is not None}
        if unknown := self.keys.keys() - _KEYS[self.kind]:
            raise TypeError(f'the {self.kind} "{self.keys.get("name")}" cannot take {sorted(unknown)}')
        return self

    def add(self, *children):
        """Appends children and returns the node. Lists are flattened, and None or False is skipped."""
        for child in filter(None, children):
            if isinstance(child, Node):
                self.children.append(child)
            else:
                self.add(*child)
        return self

    def to_json(self, scene_name):
        keys = dict(self.keys)
        picture = keys.get("image")
        if isinstance(picture, Picture) and picture.slice and "width" in keys and "slice" in _KEYS[self.kind]:
            keys.setdefault("slice", picture.slice)
        keys |= {key: file_name(keys[key], scene_name) for key in _FILE_KEYS if key in keys}
        if self.children:
            keys["children"] = [child.to_json(scene_name) for child in self.children]
        return {"type": self.kind} | keys


def _box(kind, name, x, y, width, height, keys):
    return Node(kind, name=name, x=x, y=y, width=width, height=height, **keys)


def node(name, x=0, y=0, width=None, height=None, **keys):
    return _box("node", name, x, y, width, height, keys)


def sprite(name, picture, x=0, y=0, width=None, height=None, **keys):
    return _box("sprite", name, x, y, width, height, {"image": picture} | keys)


def label(name, text, x=0, y=0, size=22, **keys):
    return Node("label", name=name, x=x, y=y, **{"text": text, "font": typeface.REGULAR, "size": size} | keys)


def panel(name, x=0, y=0, width=None, height=None, **keys):
    return _box("panel", name, x, y, width, height, keys)


def image(name, picture, x=0, y=0, width=None, height=None, **keys):
    return _box("image", name, x, y, width, height, {"image": picture} | keys)


def button(name, picture, x=0, y=0, width=None, height=None, **keys):
    return _box("button", name, x, y, width, height, {"image": picture, "font": typeface.REGULAR} | keys)


def checkbox(name, picture, mark, x=0, y=0, **keys):
    return Node("checkbox", name=name, x=x, y=y, image=picture, mark=mark, **keys)


def scroll(name, x, y, width, height, **keys):
    return _box("scroll", name, x, y, width, height, keys)


def list_view(name, x, y, width, height, **keys):
    return _box("list", name, x, y, width, height, keys)
