// The "+n" or "-n" that pulses on a seat when its player wins or loses money.
#pragma once

#include <string>

#include "platform/scene/geometry.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

enum class MoneyStyle { kWon = 1, kLost = 2 };

class CBitmapText {
public:
    // It starts hidden.
    explicit CBitmapText(platform::Node& parent, platform::Vec2 position = {}, int zOrder = 0);

    // A longer amount shrinks to fit.
    void SetMaxWidth(float width);

    // Pulses once and stays.
    void Show(const std::string& text, MoneyStyle style);
    // Pulses once, then drifts by `offset` while it fades away.
    void ShowEffect(const std::string& text, MoneyStyle style, platform::Vec2 offset);
    void Hide();

private:
    void Restart(const std::string& text, MoneyStyle style);

    platform::Label& label_;
    platform::Vec2 position_;
};
