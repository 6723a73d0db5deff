// One reel: five cells, of which the middle three show. It hops, spins for a second through random symbols,
// and drops onto the three that it was given.
#pragma once

#include <array>

#include "games/slot/spin.h"
#include "platform/scene/geometry.h"
#include "ui/widgets/countdown.h"

namespace platform {
class Node;
}

class CGrSlotColumn {
public:
    CGrSlotColumn(platform::Node& parent, platform::Vec2 home);
    CGrSlotColumn(const CGrSlotColumn&) = delete;
    CGrSlotColumn& operator=(const CGrSlotColumn&) = delete;

    // With random symbols.
    void Show();
    void StartRun(const slot::ReelSymbols& symbols);
    // Comes to rest at once, without reaching its symbols.
    void Halt();
    // Whether the reel has stopped on its symbols in this frame.
    bool OnFrame(float dt);

private:
    void MoveCells(float distance);
    void EndFinish();

    platform::Node& root_;
    platform::Vec2 home_;
    std::array<platform::Node*, slot::kRowCount + 2> cells_{};  // from the bottom up
    slot::ReelSymbols symbols_{};
    Countdown spin_;
};
