// Which of the twenty lines are played, and the panel on which the player chooses them.
#pragma once

#include <functional>

#include "games/slot/spin.h"

namespace platform {
class Node;
}

class CGrSlotLinePanel {
public:
    // The panel closes only with at least one line on.
    CGrSlotLinePanel(platform::Node& panel, std::function<void()> onClosed);
    CGrSlotLinePanel(const CGrSlotLinePanel&) = delete;
    CGrSlotLinePanel& operator=(const CGrSlotLinePanel&) = delete;

    // Both turn every line on.
    void Reset();
    void Open();

    // Lines count from 0.
    void SetLine(int line, bool on);
    const slot::LineFlags& Flags() const { return flags_; }
    int Count() const;

private:
    // Odd and even as the player numbers the lines, from 1.
    void SetLines(bool odd, bool even);

    platform::Node& panel_;
    slot::LineFlags flags_{};
};
