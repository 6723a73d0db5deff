// What Ba Cây's table and its bet popup share: the look of a bet button, and the colour that stands for each
// seat on sticks and chips.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/geometry.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

namespace bacay {

inline constexpr int kSeatCount = 6;

platform::Button& AddBetButton(platform::Node& parent, std::string name, platform::Vec2 position);

// The picture of that shape, such as "stick", in the seat's colour.
std::string GetSeatImage(int seat, std::string_view shape);

}  // namespace bacay
