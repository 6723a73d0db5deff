"""The fonts: one typeface under both of its names, and a fallback for the signs that it lacks."""

from kit import define, typeface

define.font(typeface.REGULAR, typeface.THEME_FONT)
define.font(typeface.BOLD, typeface.THEME_FONT)
define.font(typeface.FALLBACK, typeface.Font("DejaVu Sans", "Book"))
