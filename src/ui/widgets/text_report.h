// A message line: one line of text that goes away by itself after two seconds.
#pragma once

#include <string>

#include "platform/scene/geometry.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

class CGrTextReport {
public:
    static constexpr platform::Vec2 kBottom{568, 25};

    // It starts hidden.
    CGrTextReport(platform::Node& parent, platform::Vec2 position, int zOrder);

    void Show(const std::string& text);
    void Hide();
    void OnFrame(float dt);

private:
    // All lines share one timer: each visible line advances it, and showing any line restarts it.
    inline static float sharedTime_ = 0;

    platform::Node& root_;
    platform::Label& text_;
    platform::Node* plate_;
};
