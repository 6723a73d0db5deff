// The slot machine's screen. The server decides a spin whole, with its free spins and chests; the screen
// plays it back one result after another, and adds each win to the player's gold as it shows it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "core/state/balance.h"
#include "games/slot/chest_game.h"
#include "games/slot/column.h"
#include "games/slot/gamble.h"
#include "games/slot/line_panel.h"
#include "games/slot/lists.h"
#include "games/slot/rooms.h"
#include "games/slot/spin.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/rolling_text.h"

class CGrSlotGame {
public:
    explicit CGrSlotGame(platform::Node& parent);
    CGrSlotGame(const CGrSlotGame&) = delete;
    CGrSlotGame& operator=(const CGrSlotGame&) = delete;

    // Pays at once whatever a spin that played on behind another screen has still to show.
    void Show(int room);
    // Only auto spin stops. A screen that the server brings up in the middle of a spin leaves it to play on
    // unseen, so that its wins still reach the gold.
    void Hide();
    void OnFrame(float dt);
    void UpdateGold();

    // What the server says.
    void SetJackpot(int room, double amount);
    // The free spins that the player still has in this room, which tie him to their lines.
    void SetFreeSpins(int count, std::span<const int> lineFlags);
    void PlaySpin(CSlotSpin spin);
    CGrSlotGamble& Gamble() { return gamble_; }
    CGrSlotLists& Lists() { return lists_; }

private:
    struct Bet {
        int room = slot::kTrialRoom;
        double stake = 0;
    };

    bool IsTrial() const { return room_ == slot::kTrialRoom; }
    CGrText& RoomJackpot() { return jackpots_.back(); }
    void ResetJackpot();
    bool IsShown() const;
    double Stake() const { return lines_.Count() * slot::LineBet(room_); }

    void BindButtons();
    void OnBtnQuayClick();
    void OnBtnAutoOnClick();
    void OnBtnBackClick();
    void OnBtnx2Click();
    bool CanAffordSpin() const;
    void RequestSpin();
    void SetAuto(bool on);
    void ContinueAuto();
    void ShowLinesAndStake();
    // Hides the label for none.
    void ShowFreeSpins(int count);
    void DisableAllButton();
    void EnableAllButton();

    // slot_playback.cpp
    const CSlotResult& Result() const { return spin_.results.at(resultIndex_); }
    // The free spins that came with the result on show.
    int FreeSpinsAwarded() const { return resultIndex_ == 0 ? spin_.freeSpins : 0; }
    void StartRun(int index);
    void StartReel(int reel);
    void StartShowLine();
    void Celebrate();
    void ShowSpriteLine(std::size_t cursor);
    void EndHold();
    void EndSpinIfOver();
    void Credit(double amount);
    // Only while the screen is on show.
    void PlaySound(const char* file) const;
    void HideLines();
    void HideBanners();
    void ClearResult();
    void StopPlayback();

    std::shared_ptr<platform::Node> root_;
    platform::Label& lineCountText_;
    platform::Label& stakeText_;
    platform::Label& winText_;
    platform::Widget& backButton_;
    platform::Widget& spinButton_;
    platform::Widget& linesButton_;
    platform::Widget& gambleButton_;
    platform::Widget& autoOnButton_;
    platform::Widget& autoOffButton_;
    platform::Node& linePictures_;
    platform::Node& jackpotBanner_;
    platform::Node& bigWinBanner_;
    // One for each room that plays for Xu. Only the last shows, with the jackpot of the room on screen.
    std::array<CGrText, slot::kRoomCount - 1> jackpots_;
    CGrText bigWin_;
    std::array<std::unique_ptr<CGrSlotColumn>, slot::kReelCount> reels_;
    CGrSlotLinePanel lines_;
    CGrSlotChestGame chests_;
    CGrSlotGamble gamble_;
    CGrSlotLists lists_;
    CGrPage help_;

    int room_ = slot::kTrialRoom;
    bool auto_ = false;
    int freeSpinsLeft_ = 0;
    std::optional<Bet> sentBet_;  // until it is answered

    CSlotSpin spin_;
    double toCredit_ = 0;  // of the spin's wins and chests
    BalanceStamp balanceStamp_{};
    bool playing_ = false;  // from the first reel's start to the end of the last result's hold
    int resultIndex_ = 0;
    int lastReelStarted_ = 0;
    std::size_t lineCursor_ = 0;
    Countdown reelTimer_;
    Countdown holdTimer_;
    Countdown lineTimer_;
    Countdown bannerTimer_;
};
