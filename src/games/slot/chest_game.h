// Đào vàng, "digging for gold": the player opens chests to find the amounts that the server has already
// decided. Whatever he leaves unopened is paid at the end, so the total is always the same.
#pragma once

#include <functional>

#include "games/slot/spin.h"
#include "ui/widgets/countdown.h"

namespace platform {
class Node;
}

class CGrSlotChestGame {
public:
    CGrSlotChestGame(platform::Node& screen, std::function<void(double amount)> pay);
    CGrSlotChestGame(const CGrSlotChestGame&) = delete;
    CGrSlotChestGame& operator=(const CGrSlotChestGame&) = delete;

    // Shows the banner, and opens the game a little later.
    void Announce(CSlotChests chests);
    void HideBanner();
    // Ends it without paying any more.
    void Cancel();
    bool IsRunning() const { return timer_.IsRunning(); }
    // Whether the game has closed in this frame.
    bool OnFrame(float dt);

private:
    enum class Phase { kAnnounced, kPicking, kClosing };

    void Enter(Phase phase, float seconds);
    void ShowDaoVang();
    void OnBtnDaoVangClick(const platform::Node& chest);
    void Finish();
    void ShowCounts();
    void ShowClock();
    void ShowClosingMessage(bool shown);

    platform::Node& panel_;
    platform::Node& banner_;
    std::function<void(double)> pay_;

    Phase phase_ = Phase::kAnnounced;
    Countdown timer_;
    CSlotChests chests_;
    std::size_t opened_ = 0;
    int keys_ = 0;
    int picksLeft_ = 0;
    double credited_ = 0;
};
