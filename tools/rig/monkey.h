// A player who taps, drags and types at random. The same seed on the same screens does the same.
#pragma once

#include <optional>

#include "platform/scene/geometry.h"
#include "standin/random.h"

class Rig;

class Monkey {
public:
    // A tame monkey keeps off a table's top bar, its seats and the mini games, and so stays in the game.
    enum class Temper { kTame, kWild };

    Monkey(Rig& rig, unsigned seed, Temper temper) : rig_(rig), random_(seed, 0), temper_(temper) {}

    // Taps or drags a control.
    void Act();
    // Half a touch, which leaves the finger down while the game goes on, or a stray tap.
    void Fumble();

private:
    std::optional<platform::Vec2> PickControl();
    platform::Vec2 PickPoint();

    Rig& rig_;
    standin::Random random_;
    Temper temper_;
};
