#pragma once

#include <string>
#include <utility>

#include "platform/scene/node.h"

// Makes a named child of `parent` at a position. `args` go to its constructor.
template <typename T = platform::Node, typename... Args>
T& AddAt(platform::Node& parent, std::string name, platform::Vec2 position, Args&&... args) {
    T& part = parent.Add<T>(std::forward<Args>(args)...);
    part.SetName(std::move(name));
    part.SetPosition(position);
    return part;
}
