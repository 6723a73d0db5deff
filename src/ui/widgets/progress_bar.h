// A captioned bar that drains over the time that a stage of the game lasts, and then hides.
#pragma once

#include <string>

#include "platform/scene/geometry.h"
#include "ui/widgets/countdown.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

class CGrProgressBar {
public:
    // It starts hidden.
    CGrProgressBar(platform::Node& parent, platform::Vec2 position, float width = 300);

    void SetPos(platform::Vec2 position);
    // Starts full.
    void Show(float seconds, const std::string& caption);
    void Hide();
    void OnFrame(float dt);

private:
    void SetFill(float fraction);

    platform::Node& panel_;
    platform::Label& caption_;
    platform::Node& track_;
    platform::Node& fill_;
    Countdown countdown_;
};
