/*
 * Draws one seat and changes it as the table asks. The constructor combines parts found in the
 * scene file with parts added in code, and the methods then mostly switch visibility and text.
 * UpdateInfo seats a player and Clear empties the seat, with userId_ deciding which of the two a
 * tap meets; Reset takes off only the leftovers of a round. The timer and the bubble advance
 * through OnFrame, while pops and the fade run as actions of their nodes.
 */
#include "tables/shared/seat.h"

#include "core/common/common.h"
#include "core/common/level.h"
#include "core/messages/packet_handler.h"
#include "core/services/sound.h"
#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "platform/scene/label.h"
#include "platform/scene/shapes.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"
#include "tables/shared/seat_bubble.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"
#include "ui/widgets/add_scene.h"
#include "ui/widgets/avatar.h"
#include "ui/widgets/bitmap_text.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/tap.h"
#include "ui/widgets/time_circle.h"

using platform::Label;
using platform::Node;
using platform::Sprite;
using platform::Vec2;
namespace act = platform::act;

namespace {

constexpr float kAvatarRadius = 40;
constexpr Vec2 kGoldRise{0, 50};
constexpr float kGoldMaxWidth = 190;  // what the outermost seats have room for
constexpr float kFadeSeconds = 1;
constexpr float kPopScale = 1.5f;
constexpr float kHalfPopSeconds = .1f;

constexpr float kLevelUpFontSize = 30;
constexpr float kLevelUpOutline = 2.5f;
constexpr platform::Color kLevelUpGreen{22, 196, 4};
constexpr Vec2 kLevelUpPos{0, 40};

// The parts of the scene file lie at 0, so the name plate is in front of the avatar and its marks.
enum ZOrder { kFrameZ = -5, kAvatarZ, kStampZ, kTimerZ, kMarkZ, kWordZ = 1, kGoldZ };

template <typename T, typename... Args>
T& AddPart(Node& root, const char* name, int zOrder, Args&&... args) {
    T& part = root.Add<T>(std::forward<Args>(args)...);
    part.SetName(name);
    part.SetZOrder(zOrder);
    return part;
}

Label& AddLevelUpLabel(Node& root) {
    auto& label = AddPart<Label>(root, "LevelUp", kWordZ, "Lên cấp", kRegularFont, kLevelUpFontSize);
    label.SetColor(kLevelUpGreen);
    label.SetShadow(platform::kBlack);
    label.SetOutline(platform::kBlack, kLevelUpOutline);
    label.SetPosition(kLevelUpPos);
    return label;
}

// A fade begun by HideTextLeft may still be running, and its last step would hide the word again,
// so actions are stopped and the opacity is restored first. The word then grows to 1.5 and returns
// to 1 within .2 seconds.
void Pop(Node& word) {
    word.StopActions();
    word.SetOpacity(platform::kOpaque);
    word.SetVisible(true);
    word.Run(act::Sequence(act::ScaleTo(kHalfPopSeconds, kPopScale), act::ScaleTo(kHalfPopSeconds, 1)));
}

// `exp` already includes the gain, so the level before comes from the difference: 1050 with a gain
// of 100 compares the levels for 950 and 1050.
bool HasGainedLevel(const CGameClient& player) {
    const int before = CCommon::ToInt(static_cast<double>(player.exp) - player.expGained);
    return CCommon::GetLevelByExp(before) != CCommon::GetLevelByExp(player.exp);
}

}  // namespace

CGrClient::CGrClient(Node& parent)
    : root_(AddScene(parent, "NodeClient.csb")),
      name_(root_.Get<Label>("TextName")),
      gold_(root_.Get<Label>("TextGold")),
      cardCount_(root_.Get("NumberBg")),
      passText_(AddPart<Sprite>(root_, "TextLeft", kWordZ, "res/quorvel/07_gameplay/text-boluot.png")),
      action_(AddPart<Sprite>(root_, "TextAction", kWordZ)),
      levelUp_(AddLevelUpLabel(root_)),
      avatar_(
          std::make_unique<CGrAvatarPicture>(AddPart<Node>(root_, "Avatar", kAvatarZ), 2 * kAvatarRadius)),
      timer_(std::make_unique<CGrTimeCircle>(root_, Vec2(), kTimerZ)),
      goldEffect_(std::make_unique<CBitmapText>(root_, Vec2(), kGoldZ)),
      bubble_(std::make_unique<CGrSeatBubble>(parent, root_)) {
    OnSilentTap(
        AddPart<platform::Button>(root_, "ButtonAvatar", kFrameZ, "res/quorvel/07_gameplay/bg_avt_1.png"),
        [this] { OnButtonClick(); });
    goldEffect_->SetMaxWidth(kGoldMaxWidth);
    // Clear reaches into marks_ through Reset, so the marks must exist by then. It leaves the card
    // count alone, which is why that is hidden separately.
    CreateMarks();
    Clear();
    HideCardCount();
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
CGrClient::~CGrClient() = default;

void CGrClient::CreateMarks() {
    auto& clip = AddPart<platform::CircleClip>(root_, "Stamps", kStampZ, kAvatarRadius);
    for (std::size_t index = 0; index < kSeatMarkCount; ++index) {
        // The index is the enum's value, so Mark() can look the sprite up directly. Clipped marks
        // hang under a circle of the avatar's radius, which cuts off what reaches past it.
        const SeatMarkLook look = LookOf(static_cast<SeatMark>(index));
        auto& mark = AddPart<Sprite>(look.clipped ? clip : root_, "Mark", kMarkZ, look.image);
        mark.SetScale(look.scale);
        mark.SetPosition(look.position);
        marks_[index] = &mark;
    }
}

// An empty seat offers to invite somebody, and another player's opens his menu. At a tournament table, where
// the server seats the players, a tap does nothing.
void CGrClient::OnButtonClick() const {
    const CGlobal& global = CGlobal::Inst();
    CGameLogic* table = global.Logic();
    if (!table || !table->IsPlaying() || global.IsReviewMode() || global.tournamentMode) return;
    CSound::PlaySound("sound/click.mp3");
    if (!userId_) {
        CGui::Inst().ShowPopupLoading("Đang tải");
        return CPacketHandler::Inst().RequestUserLobby(/*forInvite=*/true);
    }
    // The player may have gone since the seat was filled, and the local player gets no menu for
    // himself.
    if (!table->GetGameClientById(*userId_) || *userId_ == table->me->userId) return;
    // The last argument is true only while the local player is the host and no round is running.
    CGui::Inst().Popups().ShowPopupUserMenu(*userId_, table->me == table->host && !table->IsRoundRunning());
}

void CGrClient::SetPos(Vec2 position) {
    root_.SetPosition(position);
}

void CGrClient::SetVisible(bool visible) {
    root_.SetVisible(visible);
    // The bubble hangs outside root_, so hiding the seat would not take it along.
    if (!visible) bubble_->Hide();
}

void CGrClient::OnFrame(float dt) {
    timer_->OnFrame(dt);
    bubble_->OnFrame(dt);
}

void CGrClient::UpdateInfo(const CGameClient& player) {
    userId_ = player.userId;
    SetOccupied(true);
    name_.SetText(CCommon::GetDisplayName(player.displayName, player.userName));
    SetGold(player.gold);
    avatar_->Show(player);
    HideMark(SeatMark::kDone);
    HideMark(SeatMark::kWrong);
}

void CGrClient::SetGold(double gold) {
    gold_.SetText(CCommon::GoldFormat(gold));
}

void CGrClient::SetOccupied(bool occupied) {
    root_.Get("ImageName").SetVisible(occupied);
    root_.Get("ImageGold").SetVisible(occupied);
    root_.Get("IconAdd").SetVisible(!occupied);
}

void CGrClient::Clear() {
    Reset();
    userId_.reset();
    SetOccupied(false);
    name_.SetText("");
    gold_.SetText("");
    avatar_->Hide();
    HideMark(SeatMark::kCrown);
    HideMark(SeatMark::kHome);
}

void CGrClient::Reset() {
    // Stops before kCrown, so the order of the enum decides what outlasts a round: a mark that
    // must go with the round belongs ahead of kCrown.
    for (std::size_t index = 0; index < static_cast<std::size_t>(SeatMark::kCrown); ++index) {
        marks_[index]->SetVisible(false);
    }
    passText_.SetVisible(false);
    levelUp_.SetVisible(false);
    HideAction();
    HideTimeTurn();
    ClearGoldAdd();
    bubble_->Hide();
}

void CGrClient::ShowTimeTurn(float seconds) {
    timer_->Show(seconds);
}

void CGrClient::HideTimeTurn() {
    timer_->Hide();
}

void CGrClient::ShowResult(const CGameClient& player, bool withSound) {
    const double change = player.goldChange;
    passText_.SetVisible(false);  // it would cover the face
    levelUp_.SetVisible(HasGainedLevel(player));
    // Both faces are set each time, so a new result also takes off the opposite one. With a change
    // of 0 neither shows, and no amount or sound follows.
    Mark(SeatMark::kWin).SetVisible(change > 0);
    Mark(SeatMark::kLose).SetVisible(change < 0);
    if (change == 0) return;
    ShowGoldAdd(change);
    if (withSound) CSound::PlaySound(change > 0 ? "sound/Win.mp3" : "sound/Lose.mp3");
}

void CGrClient::ShowGoldAdd(double change) {
    const bool won = change > 0;
    goldEffect_->ShowEffect(CCommon::GoldChangeFormat(change), won ? MoneyStyle::kWon : MoneyStyle::kLost,
                            kGoldRise);
}

void CGrClient::ClearGoldAdd() {
    goldEffect_->Hide();
}

void CGrClient::ShowMark(SeatMark mark) {
    Mark(mark).SetVisible(true);
}

void CGrClient::HideMark(SeatMark mark) {
    Mark(mark).SetVisible(false);
}

void CGrClient::ShowAction(SeatAction action) {
    action_.SetImage(ImageOf(action));
    Pop(action_);
}

void CGrClient::HideAction() {
    action_.SetVisible(false);
}

void CGrClient::ShowTextLeft() {
    Pop(passText_);
}

void CGrClient::HideTextLeft() {
    // The word counts as visible until the fade ends. If ShowTextLeft comes within that second,
    // Pop stops the fade and the pending hide with it.
    if (!passText_.IsVisible()) return;
    passText_.Run(
        act::Sequence(act::FadeOut(kFadeSeconds), act::Call([this] { passText_.SetVisible(false); })));
}

void CGrClient::ShowCardCount(int count, Vec2 offset) {
    cardCount_.Get<Label>("Text1").SetText(std::to_string(count));
    cardCount_.SetPosition(offset);
    cardCount_.SetVisible(true);
}

void CGrClient::HideCardCount() {
    cardCount_.SetVisible(false);
}

void CGrClient::ShowBubbleChat(const std::string& text) {
    // Without this test the bubble, which is not a child of root_, would appear for a seat that is
    // not shown.
    if (root_.IsVisible()) bubble_->Show(text);
}
