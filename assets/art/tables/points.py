"""The points of a three-card hand, which lie across its cards in Liêng (0 to 9) and Ba Cây (1 to 10)."""

from kit import art, define

define.pictures("res/bacay", {f"diem_{points:02}.png": art.badge(f"{points} điểm", 112, 38, "blue")
                              for points in range(11)})
