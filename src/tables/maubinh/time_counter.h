// Mậu Binh's clock. It counts down the time for arranging, and then paces the comparison of the hands.
#pragma once

#include <optional>

#include "ui/widgets/countdown.h"

namespace platform {
class Label;
class Node;
struct Vec2;
}  // namespace platform

// The step of the comparison that follows chi 1, 2 and 3.
inline constexpr int kChiTotals = -1;

class CGrBinhTimeCounter {
public:
    // It starts hidden.
    CGrBinhTimeCounter(platform::Node& parent, platform::Vec2 position);

    void Show(float seconds);
    void Hide();
    // While the hands are being compared, returns the chi that falls due in this frame.
    std::optional<int> OnFrame(float dt, bool comparing);

private:
    void UpdateText();

    platform::Node& clock_;
    platform::Label& label_;
    Countdown countdown_;
    bool revealToggle_ = false;
};
