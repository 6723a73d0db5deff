"""The banner of a Sâm declaration that failed. It hangs below the middle of the table, clear of the last play."""

from kit import art, define, svg

define.picture("res/quorvel/07_gameplay/sam/sam_0000s_0005_Sam-that-bai.png",
               svg.canvas(480, 170, art.ribbon(480, 76, "Sâm thất bại", "violet").at(240, 130)))
