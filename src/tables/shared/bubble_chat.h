// A speech bubble of a fixed shape, whose tail points to the speaker. It goes after three seconds.
#pragma once

#include <string>

#include "platform/scene/geometry.h"
#include "ui/widgets/countdown.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

// Where the tail points.
enum class BubbleTail { kDown = 1, kRight = 2, kLeft = 3, kUp = 4 };

class CGrBubbleChat {
public:
    // It starts hidden.
    CGrBubbleChat(platform::Node& parent, BubbleTail tail, platform::Vec2 position);

    // A new text replaces the old one, and has its own three seconds.
    void Show(const std::string& text);
    void Hide();
    void OnFrame(float dt);

private:
    platform::Node& box_;
    platform::Label& text_;
    Countdown countdown_;
};
