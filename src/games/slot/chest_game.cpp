/*
 * Takes the game through three phases on one countdown: 2 s of banner, 15 s for each pick and 2 s
 * of closing message. Enter sets the phase and restarts timer_, and OnFrame moves on when it runs
 * out. Chests have no values of their own: each tap uncovers the next entry of chests_.values,
 * whichever chest it hits, and pays it through pay_. Finish pays the rest of the total.
 */
#include "games/slot/chest_game.h"

#include <fmt/core.h>

#include "core/common/common.h"
#include "platform/scene/label.h"
#include "platform/widgets/widget.h"
#include "ui/widgets/tap.h"

using platform::Label;
using platform::Node;
using platform::Widget;

namespace {

constexpr int kChestCount = 30;
constexpr float kIntroSeconds = 2;
constexpr float kPickSeconds = 15;
constexpr float kClosingSeconds = 2;

enum class Look { kClosed, kAmount, kKey };

const Node& ChestOf(const Node& panel, int number) {
    return panel.Get(fmt::format("Img_{}", number));
}

// A chest with an amount keeps its button on show but disabled, while a key replaces the button.
void SetLook(const Node& chest, Look look) {
    auto& button = chest.Get<Widget>("Btn_0");
    button.SetAvailable(look == Look::kClosed);
    button.SetVisible(look != Look::kKey);
    chest.Get("Img").SetVisible(look == Look::kAmount);
    chest.Get("Key").SetVisible(look == Look::kKey);
}

}  // namespace

CGrSlotChestGame::CGrSlotChestGame(Node& screen, std::function<void(double)> pay)
    : panel_(screen.Get("Panel_DaoVang")), banner_(screen.Get("Sprite_DaoVang")), pay_(std::move(pay)) {
    for (int number = 0; number < kChestCount; ++number) {
        const Node& chest = ChestOf(panel_, number);
        OnTap(chest.Get<Widget>("Btn_0"), [this, &chest] { OnBtnDaoVangClick(chest); });
    }
}

void CGrSlotChestGame::Announce(CSlotChests chests) {
    chests_ = std::move(chests);
    banner_.SetVisible(true);
    Enter(Phase::kAnnounced, kIntroSeconds);
}

void CGrSlotChestGame::HideBanner() {
    banner_.SetVisible(false);
}

void CGrSlotChestGame::Cancel() {
    timer_.Stop();
    HideBanner();
    panel_.SetVisible(false);
}

void CGrSlotChestGame::Enter(Phase phase, float seconds) {
    phase_ = phase;
    timer_.Start(seconds);
}

bool CGrSlotChestGame::OnFrame(float dt) {
    if (!IsRunning()) return false;
    const bool timeIsUp = timer_.RunsOut(dt);
    if (phase_ == Phase::kPicking) ShowClock();
    if (!timeIsUp) return false;
    switch (phase_) {
        case Phase::kAnnounced: ShowDaoVang(); break;
        case Phase::kPicking: Finish(); break;
        case Phase::kClosing: panel_.SetVisible(false); break;
    }
    // The first two phases have restarted the countdown through Enter, so this is true only after
    // the closing phase.
    return !IsRunning();
}

void CGrSlotChestGame::ShowDaoVang() {
    opened_ = 0;
    keys_ = 0;
    picksLeft_ = slot::kChestPicks;
    credited_ = 0;
    Enter(Phase::kPicking, kPickSeconds);

    HideBanner();
    for (int number = 0; number < kChestCount; ++number) SetLook(ChestOf(panel_, number), Look::kClosed);
    ShowCounts();
    ShowClock();
    ShowClosingMessage(false);
    panel_.SetVisible(true);
}

void CGrSlotChestGame::OnBtnDaoVangClick(const Node& chest) {
    // The panel still shows during the closing message, so taps can arrive after the total was
    // paid.
    if (phase_ != Phase::kPicking || opened_ == chests_.values.size()) return;
    const double value = chests_.values[opened_++];
    // A value of 0 is a key: it raises the multiplier by one and uses up no pick.
    if (value == 0) {
        ++keys_;
        SetLook(chest, Look::kKey);
    } else {
        --picksLeft_;
        SetLook(chest, Look::kAmount);
        chest.Get<Label>("Img/Text").SetText(CCommon::GoldFormat(value));
    }
    ShowCounts();
    credited_ += value;
    pay_(value);
    timer_.Start(kPickSeconds);
    if (picksLeft_ == 0 || opened_ == chests_.values.size()) Finish();
}

void CGrSlotChestGame::Finish() {
    Enter(Phase::kClosing, kClosingSeconds);
    panel_.Get<Label>("Text_4_1")
        .SetText(fmt::format("Chúc mừng bạn đã nhận được: {} Xu", CCommon::GoldFormat(chests_.total)));
    ShowClosingMessage(true);
    // With a total of 1000 and chests of 300 and 200 opened, this pays the other 500. When time
    // runs out before the first pick, it pays all 1000.
    pay_(chests_.total - credited_);
}

void CGrSlotChestGame::ShowCounts() {
    panel_.Get<Label>("Text_4").SetText(fmt::format("Lượt mở rương còn lại: {}", picksLeft_));
    // Starting from 2, one key shows X3. The sum is made in long long, so adding the keys cannot
    // overflow int.
    const long long multiplier = static_cast<long long>(chests_.multiplier) + keys_;
    panel_.Get<Label>("Text_4_0_0").SetText(fmt::format("Hệ số nhân: X{}", multiplier));
}

void CGrSlotChestGame::ShowClock() {
    const int seconds = CCommon::ToInt(timer_.Remaining());
    panel_.Get<Label>("Text_4_0").SetText(fmt::format("Thời gian còn lại: {}s", seconds));
}

void CGrSlotChestGame::ShowClosingMessage(bool shown) {
    panel_.Get("Panel_2").SetVisible(shown);
    panel_.Get("Text_4_1").SetVisible(shown);
}
