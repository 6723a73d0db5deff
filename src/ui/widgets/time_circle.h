// A seat's turn timer: a ring around the avatar that drains clockwise, and then hides.
#pragma once

#include "platform/scene/geometry.h"
#include "ui/widgets/countdown.h"

namespace platform {
class Node;
class RadialTimer;
}  // namespace platform

class CGrTimeCircle {
public:
    // It starts hidden.
    explicit CGrTimeCircle(platform::Node& parent, platform::Vec2 position = {}, int zOrder = 0);

    void Show(float seconds);
    void Hide();
    void OnFrame(float dt);

private:
    platform::Node& root_;
    platform::RadialTimer& ring_;
    Countdown countdown_;
};
