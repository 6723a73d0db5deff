// Straight moves that replace whatever the node was doing.
#pragma once

#include "platform/scene/geometry.h"
#include "ui/widgets/fonts.h"

namespace platform {
class Node;
}

namespace CCommon {

void MoveTo(platform::Node& node, platform::Vec2 position, float seconds);
void MoveAndScale(platform::Node& node, platform::Vec2 position, float scale, float seconds);
void MoveAndScaleAndRotate(platform::Node& node, platform::Vec2 position, float scale, float degrees,
                           float seconds);

}  // namespace CCommon
