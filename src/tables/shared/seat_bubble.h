// A seat's chat bubble. It fits itself to its text, and opens on a side of the seat where it stays on screen.
#pragma once

#include <string>

#include "platform/scene/geometry.h"
#include "ui/widgets/countdown.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

class CGrSeatBubble {
public:
    // Takes the bubble out of the seat's scene and hangs it under `parent`, in front of all the seats.
    CGrSeatBubble(platform::Node& parent, platform::Node& seat);

    void Show(const std::string& text);
    void Hide();
    void OnFrame(float dt);

private:
    void FitTo(const std::string& text);
    void Place();

    const platform::Node& seat_;
    platform::Node& box_;
    platform::Label& text_;
    platform::Node& tail_;
    Countdown countdown_;
};
