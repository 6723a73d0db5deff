// Entering and leaving a room, and the screen's buttons.

#include "games/slot/slot_game.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/services/sound.h"
#include "core/state/lobby.h"
#include "platform/scene/label.h"
#include "platform/scene_loader.h"
#include "platform/widgets/widget.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"
#include "ui/widgets/tap.h"

using platform::Label;
using platform::Node;
using platform::Vec2;
using platform::Widget;

namespace {

constexpr Vec2 kJackpotPos{252, 287};
constexpr Vec2 kFirstJackpotMadePos{-268, 285};
constexpr Vec2 kJackpotPitch{280, 0};
constexpr Vec2 kBigWinPos{0, -170};
constexpr float kBigWinScale = 2;
constexpr Vec2 kFirstReelPos{70, 195};
constexpr Vec2 kReelPitch{141, 0};

// The pitch is 280 across, so indexes 0, 1 and 2 stand at x = -268, 12 and 292. The constructor
// then moves the last one to kJackpotPos.
Vec2 JackpotMadeAt(int index) {
    return kFirstJackpotMadePos + kJackpotPitch * static_cast<float>(index);
}

}  // namespace

// Members are initialized in the order in which the class declares them, so root_ has to stay
// ahead of everything that looks up its nodes in it. The callbacks of lines_ and chests_ hold this
// object's address, which is one reason that it can't be copied.
CGrSlotGame::CGrSlotGame(Node& parent)
    : root_(platform::LoadScene("LayerGameSlot.csb")),
      lineCountText_(root_->Get<Label>("Text_1_0_0")),
      stakeText_(root_->Get<Label>("Text_1_2")),
      winText_(root_->Get<Label>("Text_1_1")),
      backButton_(root_->Get<Widget>("Button_1")),
      spinButton_(root_->Get<Widget>("Button_10")),
      linesButton_(root_->Get<Widget>("Button_6")),
      gambleButton_(root_->Get<Widget>("Button_9")),
      autoOnButton_(root_->Get<Widget>("Button_7")),
      autoOffButton_(root_->Get<Widget>("Button_7_0")),
      linePictures_(root_->Get("Panel_Line")),
      jackpotBanner_(root_->Get("Sprite_daphu")),
      bigWinBanner_(root_->Get("Sprite_thanglon")),
      jackpots_{CGrText(root_->Get("Panel_Text"), JackpotMadeAt(0)),
                CGrText(root_->Get("Panel_Text"), JackpotMadeAt(1)),
                CGrText(root_->Get("Panel_Text"), JackpotMadeAt(2))},
      bigWin_(root_->Get("Panel_Text"), kBigWinPos),
      lines_(root_->Get("Panel_SelectLine"), [this] { ShowLinesAndStake(); }),
      chests_(*root_, [this](double amount) { Credit(amount); }),
      gamble_(root_->Get("Panel_x2"), gambleButton_),
      lists_(*root_),
      help_(root_->Get("Panel_Bonus"), kSlotPageStyle) {
    for (int reel = 0; reel < slot::kReelCount; ++reel) {
        const Vec2 home = kFirstReelPos + kReelPitch * static_cast<float>(reel);
        reels_[reel] = std::make_unique<CGrSlotColumn>(root_->Get("Panel_3"), home);
    }
    for (CGrText& jackpot : jackpots_) jackpot.Hide();
    RoomJackpot().Root().SetPosition(kJackpotPos);
    RoomJackpot().Show();
    bigWin_.SetAlignCenter();
    bigWin_.Root().SetScale(kBigWinScale);
    BindButtons();
    // It stays in the scene while hidden, so that a spin can play on behind another screen.
    parent.Attach(root_, layer::kSlot);
    root_->SetVisible(false);
}

void CGrSlotGame::BindButtons() {
    OnTap(spinButton_, [this] { OnBtnQuayClick(); });
    OnTap(autoOnButton_, [this] { OnBtnAutoOnClick(); });
    OnTap(autoOffButton_, [this] { SetAuto(false); });
    OnTap(backButton_, [this] { OnBtnBackClick(); });
    OnTap(gambleButton_, [this] { OnBtnx2Click(); });
    // The lines stay fixed during auto spin, since RequestSpin reads the flags and the stake anew
    // for each spin.
    OnTap(linesButton_, [this] {
        if (!auto_) lines_.Open();
    });
    OnTap(root_->Get<Widget>("Button_4"), [this] { help_.Open(); });
}

// --- The room

void CGrSlotGame::Show(int room) {
    // This has to come first: StopPlayback sets toCredit_ to zero, and Credit must still see the
    // old room_, because it pays nothing in the trial room.
    if (toCredit_ != 0) Credit(toCredit_);
    StopPlayback();
    root_->SetVisible(true);
    room_ = room;
    // An empty spin has no win and no free spins, so EnableAllButton below leaves the gamble off
    // and the lines open to change.
    spin_ = {};
    freeSpinsLeft_ = 0;
    lines_.Reset();
    for (const auto& reel : reels_) reel->Show();

    ResetJackpot();
    // ProcessNotifySlotJackPot counts rooms from 1 and so passes over the trial room. Its amounts
    // are set here instead, and the one in view is the last, 50'000'000.
    if (IsTrial()) {
        for (std::size_t index = 0; index < jackpots_.size(); ++index)
            jackpots_[index].SetNumber(slot::kTrialJackpots[index]);
    }
    UpdateGold();
    ShowLinesAndStake();
    ShowFreeSpins(0);
    root_->Get<Label>("Text_1_0").SetText(CCommon::GoldFormat(slot::LineBet(room)));
    winText_.SetText("...");

    autoOnButton_.SetAvailable(!IsTrial());
    EnableAllButton();
    lists_.Hide();
    help_.Hide();
}

void CGrSlotGame::Hide() {
    SetAuto(false);
    root_->SetVisible(false);
}

bool CGrSlotGame::IsShown() const {
    return root_->IsVisible();
}

void CGrSlotGame::UpdateGold() {
    root_->Get<Label>("Text_1").SetText(CCommon::GoldFormat(CLobby::Inst().me.gold));
}

void CGrSlotGame::ResetJackpot() {
    for (CGrText& jackpot : jackpots_) jackpot.Reset();
}

void CGrSlotGame::SetJackpot(int room, double amount) {
    if (room == room_) RoomJackpot().SetNumber(amount);
}

// With none left, this only makes the lines button available and keeps the lines as they are.
// Otherwise it puts back the lines from the server, where 1 means played; lines past the end of a
// shorter list keep their state.
void CGrSlotGame::SetFreeSpins(int count, std::span<const int> lineFlags) {
    freeSpinsLeft_ = std::max(count, 0);
    linesButton_.SetAvailable(count <= 0);
    if (count <= 0) return;
    for (int line = 0; line < slot::kLineCount && line < std::ssize(lineFlags); ++line) {
        lines_.SetLine(line, lineFlags[line] == 1);
    }
    ShowFreeSpins(count);
    ShowLinesAndStake();
    // ShowLinesAndStake has just written the full stake, so the zero of a free spin must follow
    // it.
    stakeText_.SetText("0");
}

void CGrSlotGame::ShowLinesAndStake() {
    lineCountText_.SetText(std::to_string(lines_.Count()));
    stakeText_.SetText(CCommon::GoldFormat(Stake()));
}

void CGrSlotGame::ShowFreeSpins(int count) {
    auto& label = root_->Get<Label>("Text_1_1_0");
    label.SetText(fmt::format("Quay Miễn Phí x{}", count));
    label.SetVisible(count > 0);
}

// --- The buttons

void CGrSlotGame::DisableAllButton() {
    for (Widget* button : {&backButton_, &spinButton_, &linesButton_, &gambleButton_})
        button->SetAvailable(false);
}

// Also runs between the results of one spin. The lines stay locked while the first result shows an
// award of free spins, and the gamble needs a win outside the trial room.
void CGrSlotGame::EnableAllButton() {
    backButton_.SetAvailable(true);
    spinButton_.SetAvailable(true);
    linesButton_.SetAvailable(FreeSpinsAwarded() == 0);
    gambleButton_.SetAvailable(spin_.totalWin > 0 && !IsTrial());
}

void CGrSlotGame::OnBtnQuayClick() {
    if (auto_) return;
    CSound::PlaySound("sound/Slot_Spin_Button.wav");
    if (CanAffordSpin()) return RequestSpin();
    CGui::Inst().ShowPopupOk("Số dư hiện tại của bạn không đủ để quay!\nHãy nạp thêm Xu để tiếp tục quay!");
}

void CGrSlotGame::OnBtnAutoOnClick() {
    if (playing_) return;
    SetAuto(true);
    ContinueAuto();
}

void CGrSlotGame::OnBtnBackClick() {
    if (chests_.IsRunning()) return;
    CGui::Inst().ShowLobby();
    CGui::Inst().Lobby().ReturnToSlotRooms();
}

void CGrSlotGame::OnBtnx2Click() {
    HideLines();
    gamble_.Open(spin_.totalWin);
}

// The trial room and free spins need no gold. Otherwise the whole stake must be covered: 20 lines
// in room 2 take 20 * 1'000 = 20'000.
bool CGrSlotGame::CanAffordSpin() const {
    return IsTrial() || freeSpinsLeft_ > 0 || CLobby::Inst().me.gold >= Stake();
}

void CGrSlotGame::RequestSpin() {
    // PlaySpin takes this back when the answer arrives, and so charges the room and stake of the
    // request even if the player has since changed either.
    sentBet_ = {room_, Stake()};
    CPacketHandler::Inst().RequestSlotQuay(room_, lines_.Flags());
}

void CGrSlotGame::SetAuto(bool on) {
    auto_ = on;
    autoOnButton_.SetVisible(!on);
    autoOffButton_.SetVisible(on);
}

// EndSpinIfOver calls this when a spin is over, so auto spin goes on from answer to answer until
// it is switched off or the gold no longer covers the stake.
void CGrSlotGame::ContinueAuto() {
    if (auto_ && CanAffordSpin()) return RequestSpin();
    SetAuto(false);
}
