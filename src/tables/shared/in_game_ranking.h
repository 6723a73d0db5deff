// The players of a tournament table by their money, richest first, on a panel that a button opens and closes.
#pragma once

#include <array>

#include "platform/scene/geometry.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

class CGrInGameRanking {
public:
    static constexpr int kRowCount = 4;  // a fifth player and beyond are not listed
    // Where the tables put the button: in the place of the back button, which tournament tables do without.
    static constexpr platform::Vec2 kTablePosition{40, 600};

    // `position` is the button's centre. It starts hidden.
    CGrInGameRanking(platform::Node& parent, platform::Vec2 position);

    // With the panel open.
    void Show();
    void Hide();
    // Lists the seated players of the current table, and nobody away from a table.
    void UpdateInfo();

private:
    void OnButtonCloseClick();

    platform::Node& root_;
    platform::Node& panel_;
    std::array<platform::Label*, kRowCount> rows_{};
};
