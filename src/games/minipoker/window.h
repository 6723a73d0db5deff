// The Mini Poker window. The lever only asks for a spin ("quay"); the server's answer sets the reels going,
// and its win is shown and paid out once the last of them has stopped.
#pragma once

#include <optional>
#include <vector>

#include "core/state/balance.h"
#include "games/floating/window.h"
#include "games/minipoker/pages.h"
#include "games/minipoker/reels.h"
#include "platform/scene/picture.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/rolling_text.h"

namespace platform {
class Sprite;
}

class CGrMiniPoker : public CGrFloatingWindow {
public:
    explicit CGrMiniPoker(platform::Node& parent);

    // Also asks for the jackpot of the chosen level.
    void Open();
    // Ends the spins, which otherwise go on while the window is hidden.
    void OnLogOut();
    void OnFrame(float dt);

    void StartQuay(const minipoker::Spin& spin);
    void ShowJackpot(int level, double jackpot);
    CGrMiniPokerPages& Pages() { return pages_; }

private:
    void MiniPokerResetGui();
    void ShowLevelLabels();
    void ChooseLevel(int level);
    // Whether the player may change the level or pull the lever. Tells him when a spin is in the way.
    bool TakesOrders();
    void SetAutomatic(bool on);
    void AttemptSpin();
    std::optional<std::string> Refusal() const;
    void Reveal(const minipoker::Spin& spin);
    void LetRise(const char* label, std::string text, platform::Vec2 from);
    double Cost() const { return minipoker::kCosts.at(level_ - 1); }

    CGrMiniPokerReels reels_;
    CGrText jackpot_;
    CGrMiniPokerPages pages_;
    platform::Node& jackpotPicture_;
    platform::Sprite& lever_;
    std::vector<platform::Picture> leverFrames_;

    int level_ = 1;
    bool automatic_ = false;
    Countdown spinTime_;
    std::optional<minipoker::Spin> unrevealed_;
    BalanceStamp balanceStamp_{};
};
