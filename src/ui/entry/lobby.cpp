/*
 * Loads the lobby scene once and then attaches or detaches it, so that texts, tabs and the news
 * line keep their state between visits. The constructor looks up the widgets, adds the jackpots
 * and binds the buttons, and Show refreshes what depends on the account, review mode and list
 * mode. SetTab decides which list is visible, and the methods that open a tab go through it.
 * Widgets fetched with Get are required, while those fetched with Find may be absent and are
 * checked for null.
 */
#include "ui/entry/lobby.h"

#include <array>

#include <fmt/core.h>

#include "account/shop/exchange.h"
#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/services/sound.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "platform/scene/label.h"
#include "platform/scene_loader.h"
#include "ui/gui.h"
#include "ui/widgets/add_scene.h"

using platform::Label;
using platform::Node;
using platform::Vec2;
namespace act = platform::act;

namespace {

constexpr Vec2 kAvatarPosition{70, 45};
constexpr float kAvatarDiameter = 80;

constexpr Vec2 kNewsStart{2210, 17};
constexpr Vec2 kNewsEnd{-300, 17};
// The line covers 2210 + 300 = 2510 units in this time, about 125 a second, so a change of the
// start or the end also changes its speed.
constexpr float kNewsSeconds = 20;

constexpr int kGridColumns = 5;
constexpr float kGridLeft = 118;
constexpr float kGridPitch = 203;
constexpr float kGridTopRow = 299;
constexpr float kGridBottomRow = 96;
constexpr float kSlideSeconds = 0.2F;

struct JackpotPlace {
    int room;
    Vec2 position;  // in the room's button
};
constexpr auto kJackpotPlaces =
    std::to_array<JackpotPlace>({{1, {106, -89}}, {2, {107, -89}}, {3, {120, -77}}});

constexpr std::string_view kMailBadge = "ImageHeader/ButtonMail/noti";

// Show makes these visible again outside review mode, so a widget that is hidden for another
// reason does not belong here. A path that the scene lacks is skipped.
constexpr std::array kHiddenInReview{
    "ImageHeader/ButtonFreeGold",
    "ImageHeader/PanelFreeGold",
    "ImageHeader/ButtonMail",
    "ImageHeader/PanelMail",
    "ImageHeader/ButtonFacebook",
    "ImageHeader/PanelFacebook",
    "ImageHeader/ButtonEvent",
    "ImageHeader/PanelEvent",
    "ImageHeader/Text_1",
    "ImageFooter/ButtonShop",
    "ImageXu1/ButtonAddXu",
    "ButtonReport",
    "Panel2",
    "Button_2",
    "line_1",
    "line_1_0",
    "line_1_0_0",
    "line_1_0_0_0",
    "line_1_0_0_0_0",
};

platform::NodePtr LoadLobbyScene() {
    return platform::LoadScene(platform::SceneLoads("SceneLobby.csb") ? "SceneLobby.csb" : "SceneLobby2.csb");
}

// The games and the slot rooms are both named so, each in their own list.
Node* FindButton(const Node& list, int number) {
    return list.Find(fmt::format("ButtonGame{}", number));
}

// Slot 7 is column 2 of the bottom row: x is 118 + 2 * 203 = 524 and y is 96. Two rows of five
// give slots 0 to 9 places of their own.
Vec2 GridPosition(int slot) {
    const auto column = static_cast<float>(slot % kGridColumns);
    return {kGridLeft + column * kGridPitch, slot < kGridColumns ? kGridTopRow : kGridBottomRow};
}

}  // namespace

// The order of declaration in the header is the order of initialization: root_ has to precede the
// references into it, and avatarFrame_ the picture that is built on it.
CGrLobby::CGrLobby(Node& parent)
    : parent_(parent),
      root_(LoadLobbyScene()),
      games_(root_->Get("ScrollView1")),
      slotRooms_(root_->Find("ScrollView2")),
      name_(root_->Get<Label>("TextName")),
      gold_(root_->Get<Label>("ImageXu1/TextXu")),
      news_(root_->Find<Label>("Panel2/Text1")),
      avatarFrame_(AddScene(*root_, "NodeLobbyAvatar.csb", kAvatarPosition)),
      avatar_(avatarFrame_, kAvatarDiameter),
      popups_(*root_) {
    StartNewsLine();
    AddJackpots();
    BindButtons();
    SetTab(Tab::kCardGames);
    HideNotifyMail();
}

void CGrLobby::StartNewsLine() {
    if (!news_) return;
    news_->SetPosition(kNewsStart);
    news_->Run(act::Forever(act::Sequence(act::MoveTo(kNewsSeconds, kNewsEnd), act::MoveTo(0, kNewsStart))));
}

void CGrLobby::AddJackpots() {
    if (!slotRooms_) return;
    for (const auto& [room, position] : kJackpotPlaces) {
        Node* button = FindButton(*slotRooms_, room);
        // A room without a button gets no entry, so SetJackpot ignores it later.
        if (!button) continue;
        jackpots_.try_emplace(room, *button, position);
        jackpots_.at(room).SetAlignCenter();
    }
}

void CGrLobby::Show() {
    parent_.Attach(root_, layer::kLobby);
    UpdateProfile();
    ApplyReviewMode();
    // Any other mode leaves the tab as it was before.
    if (CGlobal::Inst().listMode == ListMode::kNotConfigured) SetTab(Tab::kNone);
}

void CGrLobby::Hide() {
    // The news line is started once, in the constructor, so its endless action has to outlive the
    // detaching.
    root_->DetachKeepingActions();
}

void CGrLobby::OnFrame() {
    for (auto& [room, jackpot] : jackpots_) jackpot.OnFrame();
}

void CGrLobby::UpdateProfile() {
    const CLobbyClient& me = CLobby::Inst().me;
    avatar_.Show(me);
    name_.SetText(me.displayName);
    gold_.SetText(CCommon::GoldFormat(me.gold));
}

void CGrLobby::ApplyReviewMode() {
    const bool inReview = CGlobal::Inst().IsReviewMode();
    for (const char* path : kHiddenInReview) SetShown(path, !inReview);
    SetShown("ImageXu1/ButtonAddXu1", inReview);
}

void CGrLobby::SetGameOrder(int button, int slot) {
    Node* game = FindButton(games_, button);
    if (!game) return;
    const Vec2 place = GridPosition(slot);
    game->SetVisible(true);
    game->SetScale(1);  // until it has a slot, a game waits small on the shelf above the grid
    game->SetPosition(platform::kDesignSize.width, place.y);
    // A slide still under way would pull the button towards its former slot.
    game->StopActions();
    game->Run(act::MoveTo(kSlideSeconds, place));
}

void CGrLobby::ShowCardGame() {
    SetTab(Tab::kCardGames);
    CGui::Inst().screenId = ScreenId::kLobby;
    CSound::StopMusic();
}

void CGrLobby::ShowSlotGame() {
    ReturnToSlotRooms();
    if (!slotRooms_) return;
    CGui::Inst().screenId = ScreenId::kSlot;
    CSound::StopMusic();
    CSound::PlayMusicSlot();
}

void CGrLobby::ReturnToSlotRooms() {
    SetTab(Tab::kSlotRooms);
    if (!slotRooms_) return;
    // The reset comes before the request, so that it cannot wipe amounts that the answer brings.
    for (auto& [room, jackpot] : jackpots_) jackpot.Reset();
    CPacketHandler::Inst().RequestNotifySlotJackPot();
}

void CGrLobby::SetTab(Tab tab) {
    // Without slot rooms the games stay visible on each tab, since nothing could take their place.
    if (slotRooms_) {
        games_.SetVisible(tab == Tab::kCardGames);
        slotRooms_->SetVisible(tab == Tab::kSlotRooms);
    }
    // Each tab shows the button that leads to the other.
    SetShown("ButtonSlot", tab == Tab::kCardGames);
    SetShown("ButtonCard", tab == Tab::kSlotRooms);
}

void CGrLobby::SetJackpot(int room, double amount) {
    // at throws for a room that has no entry, so the lookup is guarded.
    if (jackpots_.contains(room)) jackpots_.at(room).SetNumber(amount);
}

void CGrLobby::ShowNotifyMail() {
    SetShown(kMailBadge, true);
    popups_.Shop().ShowMailBadge(true);
}

void CGrLobby::HideNotifyMail() {
    SetShown(kMailBadge, false);
    popups_.Shop().ShowMailBadge(false);
}

void CGrLobby::UpdateReportText(const std::string& text) {
    if (news_) news_->SetText(text);
}

void CGrLobby::HideLobbyPopups() {
    popups_.Hide();
}

void CGrLobby::SetShown(std::string_view path, bool shown) {
    if (Node* widget = root_->Find(path)) widget->SetVisible(shown);
}
