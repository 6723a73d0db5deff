// Playing a spin back: the reels start one after another, each result is held for a while, and the free
// spins follow.

#include <utility>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/services/sound.h"
#include "core/state/lobby.h"
#include "games/slot/slot_game.h"
#include "platform/scene/label.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"

namespace {

constexpr int kLastReel = slot::kReelCount - 1;
constexpr float kReelGapSeconds = .2f;
constexpr float kHoldSeconds = 2.5f;
constexpr float kLineSeconds = 1.5f;
constexpr float kBannerSeconds = 5;
constexpr float kEffectSeconds = 3;
constexpr double kBigWinLineBets = 100;

}  // namespace

void CGrSlotGame::PlaySpin(CSlotSpin spin) {
    const Bet bet = std::exchange(sentBet_, std::nullopt).value_or(Bet{room_, Stake()});
    const bool hasLeft = !IsShown() || bet.room != room_;
    if (bet.room != slot::kTrialRoom) {
        balanceStamp_ = StampBalance();
        // Whoever has left the room before the answer gets his wins at once.
        SetAccountGold(spin.balance - (spin.isFree ? 0 : bet.stake) + (hasLeft ? spin.totalWin : 0));
    }
    if (hasLeft) return;

    // The new balance includes whatever of an earlier spin was still to be shown.
    StopPlayback();
    freeSpinsLeft_ = slot::FreeSpinsLeft(freeSpinsLeft_, spin);
    toCredit_ = spin.totalWin;
    spin_ = std::move(spin);
    stakeText_.SetText(CCommon::GoldFormat(spin_.isFree ? 0 : bet.stake));
    StartRun(0);
}

void CGrSlotGame::OnFrame(float dt) {
    for (CGrText& jackpot : jackpots_) jackpot.OnFrame();
    bigWin_.OnFrame();
    for (int reel = 0; reel < slot::kReelCount; ++reel) {
        if (!reels_[reel]->OnFrame(dt)) continue;
        if (reel == 0) PlaySound("sound/Slot_Stop.wav");
        if (reel == kLastReel) StartShowLine();
    }
    if (chests_.OnFrame(dt)) EndSpinIfOver();
    if (bannerTimer_.RunsOut(dt)) HideBanners();
    gamble_.OnFrame(dt);
    if (reelTimer_.RunsOut(dt)) StartReel(lastReelStarted_ + 1);
    if (holdTimer_.RunsOut(dt)) EndHold();
    if (lineTimer_.RunsOut(dt)) ShowSpriteLine(lineCursor_ + 1);
}

void CGrSlotGame::StartRun(int index) {
    playing_ = true;
    resultIndex_ = index;
    DisableAllButton();
    ClearResult();
    const auto results = static_cast<int>(spin_.results.size());
    if (results > 1) ShowFreeSpins(index == 0 ? 0 : results - 1 - index);
    winText_.SetText("0");
    StartReel(0);
}

void CGrSlotGame::StartReel(int reel) {
    lastReelStarted_ = reel;
    reels_[reel]->StartRun(Result().SymbolsOfReel(reel));
    if (reel < kLastReel) reelTimer_.Start(kReelGapSeconds);
}

void CGrSlotGame::StartShowLine() {
    const CSlotResult& result = Result();
    holdTimer_.Start(kHoldSeconds);
    bigWin_.Reset();
    bigWin_.Show();
    bigWin_.SetNumber(result.win);
    if (result.win > 0) {
        PlaySound(resultIndex_ == 0 ? "sound/Slot_Win.wav" : "sound/Slot_Bonus_Win.wav");
        PlaySound("sound/Slot_Coin.wav");
    }
    ShowFreeSpins(FreeSpinsAwarded());
    winText_.SetText(CCommon::GoldFormat(result.win));
    Credit(result.win);
    ShowSpriteLine(0);
    Celebrate();
    if (resultIndex_ == 0 && !spin_.chests.values.empty()) chests_.Announce(spin_.chests);
}

void CGrSlotGame::Celebrate() {
    const bool isJackpot = Result().isJackpot;
    if (!isJackpot && Result().win <= kBigWinLineBets * slot::LineBet(room_)) return;
    (isJackpot ? jackpotBanner_ : bigWinBanner_).SetVisible(true);
    bannerTimer_.Start(kBannerSeconds);
    // The effect and its fanfare come over a screen that has taken the machine's place too, since the win is
    // the player's all the same.
    CSound::PlaySound(isJackpot ? "sound/Slot_Mega_Win.mp3" : "sound/Slot_Big_Win.mp3");
    CGui::Inst().Popups().ShowPopupEffect(isJackpot ? WinEffect::kJackpot : WinEffect::kBig, kEffectSeconds);
}

// Shows the winning line at the cursor for a while, or none once they have all had their turn.
void CGrSlotGame::ShowSpriteLine(std::size_t cursor) {
    const std::vector<int>& lines = Result().winningLines;
    if (cursor >= lines.size()) return HideLines();
    if (cursor > 0) PlaySound("sound/Slot_Card_Turn.wav");
    lineCursor_ = cursor;
    lineTimer_.Start(kLineSeconds);
    linePictures_.SetVisible(true);
    for (int line = 0; line < slot::kLineCount; ++line) {
        linePictures_.Get(fmt::format("line_{}", line + 1)).SetVisible(line == lines[cursor]);
    }
}

// The buttons come back even while the chests are open, whose panel keeps them out of reach.
void CGrSlotGame::EndHold() {
    bigWin_.Hide();
    EnableAllButton();
    if (resultIndex_ + 1 < std::ssize(spin_.results)) return StartRun(resultIndex_ + 1);
    playing_ = false;
    EndSpinIfOver();
}

// Free spins play on behind the chests, and either may end first.
void CGrSlotGame::EndSpinIfOver() {
    if (playing_ || chests_.IsRunning()) return;
    EnableAllButton();
    ContinueAuto();
}

void CGrSlotGame::Credit(double amount) {
    toCredit_ -= amount;
    if (!IsTrial() && IsNewest(balanceStamp_)) SetAccountGold(CLobby::Inst().me.gold + amount);
}

void CGrSlotGame::PlaySound(const char* file) const {
    if (IsShown()) CSound::PlaySound(file);
}

void CGrSlotGame::HideLines() {
    lineTimer_.Stop();
    linePictures_.SetVisible(false);
}

void CGrSlotGame::HideBanners() {
    bannerTimer_.Stop();
    jackpotBanner_.SetVisible(false);
    bigWinBanner_.SetVisible(false);
}

void CGrSlotGame::ClearResult() {
    holdTimer_.Stop();
    bigWin_.Hide();
    HideLines();
    HideBanners();
    chests_.HideBanner();
}

void CGrSlotGame::StopPlayback() {
    playing_ = false;
    toCredit_ = 0;
    reelTimer_.Stop();
    for (const auto& reel : reels_) reel->Halt();
    ClearResult();
    chests_.Cancel();
    gamble_.Close();
}
