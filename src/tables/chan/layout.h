// Where things lie on the Chắn table. A card's position is the pivot of a fan, well below its face, and is
// counted from the centre of the table.
#pragma once

#include "platform/scene/geometry.h"

namespace chan {

// In design points.
inline constexpr platform::Vec2 kSeats[] = {{568, 80}, {1016, 350}, {568, 545}, {120, 350}};
inline constexpr platform::Vec2 kCentrePoint{568, 370};  // of the stock and the centre board

// What lies over what, under the table's root.
enum ZOrder { kStockZ = 1, kCardsZ, kBoardsZ, kStockViewZ, kOverlayZ };

platform::Vec2 GetCardDistributePos(int seat);
// The pivot of the seat's hand.
platform::Vec2 GetDistributePos(int seat);

// Of card `index` in a fan of `count`, in degrees.
float GetFanAngle(int index, int count);
// A step outwards along a card that is turned by the angle.
platform::Vec2 AlongFan(float degrees, float distance);

// Card `index` of a front row of `count`.
platform::Vec2 GetDownCardPos(int seat, int index, int count);
// The top of a group's column in an eaten row of `groups`.
platform::Vec2 GetGroupCardPos(int seat, int group, int groups);
// The same below the winner's fan.
platform::Vec2 GetDeclaredGroupPos(int group, int groups);
platform::Vec2 GetStockViewPos(int index, int count);

}  // namespace chan
