"""The Tiến Lên table."""

from kit import define, ui
from scenes.tables.parts import shedding_moves

define.scene("LayerGameTLMN.csb", ui.screen(shedding_moves()))
