#pragma once

#include <algorithm>

// Seconds that run down to zero.
class Countdown {
public:
    void Start(float seconds) { total_ = remaining_ = seconds; }
    void Stop() { remaining_ = 0; }
    void Advance(float dt) { remaining_ = std::max(remaining_ - dt, 0.0F); }
    // Advances, and tells whether that has just brought it to zero.
    bool RunsOut(float dt) {
        if (!IsRunning()) return false;
        Advance(dt);
        return !IsRunning();
    }

    bool IsRunning() const { return remaining_ > 0; }
    float Remaining() const { return remaining_; }
    // From 1 at the start to 0 at the end.
    float FractionLeft() const { return IsRunning() ? remaining_ / total_ : 0; }

private:
    float total_ = 0;
    float remaining_ = 0;
};
