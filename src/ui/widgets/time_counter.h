// The line that counts down the seconds to the next round, and then hides.
#pragma once

#include "platform/scene/geometry.h"
#include "ui/widgets/countdown.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

class CGrTimeCounter {
public:
    // It starts hidden.
    CGrTimeCounter(platform::Node& parent, platform::Vec2 position);

    void Show(float seconds);
    void Hide();
    void OnFrame(float dt);

private:
    void UpdateText();

    platform::Label& label_;
    Countdown countdown_;
};
