"""The icon set, drawn on a 24-point grid."""

from kit import svg
from kit.palette import GOLD, GOLD_LIGHT


def _disc(x, y, radius):
    return f"M{x - radius:g} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def _box(x, y, width, height, r=1):
    return (f"M{x + r} {y}h{width - 2 * r}q{r} 0 {r} {r}v{height - 2 * r}q0 {r} {-r} {r}"
            f"h{2 * r - width}q{-r} 0 {-r} {-r}v{2 * r - height}q0 {-r} {r} {-r}Z")


def _gear():
    tooth = ((7.6, -16), (10.4, -9), (10.4, 9), (7.6, 16))
    return svg.polygon_data(svg.polar(radius, 45 * index + turn, 12, 12)
                            for index in range(8) for radius, turn in tooth) + _disc(12, 12, 3.8)


# name: (the path that is stroked, the path that is filled; shapes inside a filled shape are holes)
ICONS = {
    "back": ("M20 12H5M11 5l-7 7l7 7", ""),
    "left": ("M15 4.5L7.5 12l7.5 7.5", ""),
    "right": ("M9 4.5l7.5 7.5L9 19.5", ""),
    "close": ("M6 6l12 12M18 6L6 18", ""),
    "plus": ("M12 5v14M5 12h14", ""),
    "check": ("M4.5 12.5l5 5.5l10-11.5", ""),
    "list": ("M9.5 6H20M9.5 12H20M9.5 18H20", _disc(4.5, 6, 1.3) + _disc(4.5, 12, 1.3) + _disc(4.5, 18, 1.3)),
    "play": ("", "M7.5 4l13 8l-13 8Z"),
    "stop": ("", _box(5, 5, 14, 14, 2)),
    "settings": ("", _gear()),
    "chat": ("", "M6 3.5h12q4 0 4 4v6q0 4-4 4h-6.5L6.5 21.5v-4Q2 17.5 2 13.5v-6q0-4 4-4Z"
             + _disc(7.2, 10.5, 1.8) + _disc(12, 10.5, 1.8) + _disc(16.8, 10.5, 1.8)),
    "mail": ("", "M3 5h18l-9 7ZM2.5 8l9.5 7.2L21.5 8v10q0 1.5-1.5 1.5H4q-1.5 0-1.5-1.5Z"),
    "send": ("", "M2.5 11L21.5 3l-5.5 18l-4.5-6.5L17 7.5l-8.5 6Z"),
    "user": ("", _disc(12, 7.3, 4.3) + "M4 21q0-7 8-7t8 7Z"),
    "friends": ("", _disc(8.5, 8, 3.7) + "M1.5 20q0-6 7-6t7 6Z" + _disc(17.3, 8.7, 2.8)
                + "M16 14q6.5-.5 6.5 6H18q0-3.7-2-6Z"),
    "invite": ("M19 7.5v6M16 10.5h6", _disc(9, 7.5, 4) + "M1.5 20.5q0-6.5 7.5-6.5t7.5 6.5Z"),
    "trophy": ("M12 14v5M8 20.5h8", "M6.5 3h11v6.5a5.5 5.5 0 0 1-11 0Z"
               "M6.5 5H2q0 7 5.5 7.5l-.7-1Q3.5 10.5 3.3 6.2h3.2Z"
               "M17.5 5H22q0 7-5.5 7.5l.7-1q3.3-1 3.5-5.3h-3.2Z"),
    "gift": ("", "M3 8.5h7.8V12H3ZM13.2 8.5H21V12h-7.8ZM4.5 14h6.3v7.5H4.5ZM13.2 14h6.3v7.5h-6.3Z"
             "M11.5 6.8C4 7.5 5.5 .5 9.5 3Q11 4.2 11.5 6.8Z"
             "M12.5 6.8C20 7.5 18.5 .5 14.5 3Q13 4.2 12.5 6.8Z"),
    "coin": ("", _disc(12, 12, 10) + _disc(12, 12, 8.4) + _disc(12, 12, 6.5) + _box(9.2, 9.2, 5.6, 5.6, 0.5)),
    "phone": ("", "M6.5 3l3.3 5l-2.3 2.5q2 4 6 6l2.5-2.3l5 3.3q-1 4-4.5 3.8Q5 19 2.7 7.5Q2.5 4 6.5 3Z"),
    "mobile": ("", _box(6, 2, 12, 20, 2) + _box(7.5, 4.5, 9, 12.5, 0.5) + _disc(12, 19.4, 1.2)),
    "refresh": ("M19 15a7.6 7.6 0 1 1-1.5-8.3", "M21 3.5v7h-7Z"),
    "help": ("M7.5 8.3C7.5 2.5 16.5 2.5 16.5 8c0 3.5-4.5 3.2-4.5 7", _disc(12, 20, 1.5)),
    "warning": ("", "M12 2.5l10.5 18h-21ZM10.3 8.5h3.4l-.5 6.5h-2.4Z" + _disc(12, 17.6, 1.6)),
    "history": ("M4.8 8.5A8.2 8.2 0 1 1 4.5 15M12.5 8v4.5l3 2", "M2 4v6.5h6.5Z"),
    "chart": ("", _box(3, 13, 4.4, 8) + _box(9.8, 3.5, 4.4, 17.5) + _box(16.6, 8.5, 4.4, 12.5)),
    "crown": ("", "M2.5 7.5l5.5 4l4-7l4 7l5.5-4l-2 9.5h-15ZM4.7 19.2h14.6v1.5H4.7Z"
              + _disc(12, 3.4, 1) + _disc(2.3, 6.3, 1) + _disc(21.7, 6.3, 1)),
    "star": ("", svg.star_data(12, 12.8, 10.5, 5)),
    "shop": ("M2.5 4h2.3l3 11.5H18.5", "M6 6.5h16l-2 6.5H7.7Z" + _disc(9, 20, 1.5) + _disc(17.5, 20, 1.5)),
    "card": ("", "M4 5h16q2 0 2 2v1H2V7q0-2 2-2ZM2 11.2h20V17q0 2-2 2H4q-2 0-2-2Z" + _box(4.5, 14, 7, 2.6, 0.5)),
    "calendar": ("M8 3v3M16 3v3", _box(3, 5, 18, 16, 2) + _box(4.7, 10, 14.6, 9.3, 0.5) + _box(13, 14, 3.6, 3)),
    "eye": ("", "M1.5 12Q6 5 12 5t10.5 7Q18 19 12 19T1.5 12Z" + _disc(12, 12, 5) + _disc(12, 12, 2.2)),
    "trash": ("M4.5 6h15M10 3.5h4", "M6 9.5h12l-1 11.5H7Z"),
    "sound": ("M15 9.5q1.7 2.5 0 5M18.5 6q4.5 6 0 12", "M3 9.5h3.5L11.5 5v14l-5-4.5H3Z"),
    "music": ("M9 17.5V6l10-2v11.5", _disc(6.5, 18, 3.2) + _disc(16.5, 16, 3.2) + "M9 6l10-2v4L9 10Z"),
    "vibrate": ("M3 9v6M21 9v6", _box(7, 3, 10, 18, 2) + _box(8.5, 5.5, 7, 12, 0.5)),
    "bell": ("", "M12 3q6 0 6 7q0 5 2.5 7h-17Q6 15 6 10q0-7 6-7ZM9.7 19.3h4.6a2.3 2.3 0 0 1-4.6 0Z"),
    "book": ("", "M2.5 4.5q5-1 8.3 1.5v14q-3.3-2.3-8.3-1.5ZM21.5 4.5q-5-1-8.3 1.5v14q3.3-2.3 8.3-1.5Z"),
    "dice": ("", _box(3, 3, 18, 18, 4) + "".join(_disc(x, y, 2) for x, y in
                                                 ((7.8, 7.8), (16.2, 7.8), (12, 12), (7.8, 16.2), (16.2, 16.2)))),
    "globe": (_disc(12, 12, 9) + "M3 12h18M12 3q-7.5 9 0 18q7.5-9 0-18", ""),
}


def icon(name, size=48, color=None):
    """One of `ICONS`, in gold unless a colour is given."""
    stroked, filled = ICONS[name]
    paint = color or svg.linear_between(3, 21, GOLD_LIGHT, GOLD, "#eaa632")
    return svg.canvas(size, size, svg.place(
        0, 0,
        stroked and svg.line(stroked, paint, 2.6 if filled or "Z" in stroked else 3.1),
        filled and svg.line(filled, paint, 0.8, fill=paint, fill_rule="evenodd"),
        scale=size / 24))
