#pragma once

#include <string_view>

#include "platform/scene/geometry.h"

namespace platform {
class Node;
}

// Loads a scene into `parent`, which owns it from then on, and returns its root.
platform::Node& AddScene(platform::Node& parent, std::string_view sceneFile, platform::Vec2 position = {},
                         int zOrder = 0);
