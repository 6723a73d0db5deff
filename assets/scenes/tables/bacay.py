"""The Ba Cây table. The client builds its bet buttons and its panel itself."""

from kit import define, ui

define.scene("LayerGameBaCay.csb", ui.screen())
