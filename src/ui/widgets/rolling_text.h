// A jackpot counter. It jumps close to each new amount and rolls the rest of the way, one Xu a frame.
#pragma once

#include "platform/scene/geometry.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

class CGrText {
public:
    // It starts visible at 0, with the text's left end at `position`.
    CGrText(platform::Node& parent, platform::Vec2 position, int zOrder = 0);

    platform::Node& Root() { return root_; }
    // Puts the text's middle at the position instead.
    void SetAlignCenter();

    void Show();
    void Hide();
    void Reset();
    void SetNumber(double amount);
    void OnFrame();

private:
    void UpdateText();

    platform::Node& root_;
    platform::Label& text_;
    long long target_ = 0;
    long long shown_ = 0;
};
