/*
 * Shows the declaration window, the turn buttons, the plays and the outcome banners of a Sâm
 * table. Taps become requests to the rules object, and the buttons concerned are disabled once a
 * request is sent, so that one tap gives one request. Sorting, hands and turn buttons come from
 * CGrSheddingTable, which calls the overrides here for what differs in Sâm. The progress bar
 * belongs to CGui and not to this table, so ClearRound has to hide it along with the banners.
 */
#include "tables/sam/table.h"

#include <algorithm>
#include <cmath>

#include "core/common/common.h"
#include "core/state/global.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/widget.h"
#include "rules/sam/game.h"
#include "rules/sam/messages.h"
#include "rules/sam/plays.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/tap.h"

using platform::Node;
using platform::Vec2;

namespace {

constexpr Vec2 kSeats[] = {{100, 80}, {986, 380}, {688, 545}, {448, 545}, {150, 380}};
// Indexes into kSeats: the two seats at height 545.
constexpr int kTopSeats[] = {2, 3};
// A hand turned up beside a top seat reaches the corners, so it lies lower than the seat's cards and leaves
// the table's title and buttons clear.
constexpr Vec2 kTopOpenRowShift = {0, -45};
constexpr float kWatchedHandStep = 116;
constexpr float kSelectSeconds = .1f;

// A play lands at random up to the scatter left of and below its corner.
constexpr Vec2 kPlayCorner = {50, 65};
constexpr int kPlayScatterX = 60;
constexpr int kPlayScatterY = 30;
constexpr float kPlayStep = 30;
constexpr float kPlayCentringStep = 40;

constexpr Vec2 kTimeBarPos = {568, 400};
constexpr Vec2 kWatchedTimeBarPos = {568, 320};
constexpr float kWatchedTimeBarSeconds = 10;

constexpr std::string_view kFailImage = "res/quorvel/07_gameplay/sam/sam_0000s_0005_Sam-that-bai.png";
constexpr std::string_view kSuccessImage = "res/quorvel/07_gameplay/sam/sam_0000_Layer-2-copy-3.png";
constexpr int kBannerOpacity = 180;
constexpr int kBannerZOrder = 1;
constexpr float kCaptionDrop = 40;

struct Caption {
    int code;
    std::string_view sprite;
};
// The codes are distinct, so at most one caption matches. Code 0 has a caption of its own and does
// not mean none.
constexpr Caption kCaptions[] = {
    {0, "Sprite_6"}, {1120, "Sprite_3"}, {1121, "Sprite_7"}, {1122, "Sprite_4"}, {1123, "Sprite_5"},
};

CGameSam& Rules() {
    return *CGlobal::Inst().LogicAs<CGameSam>();
}

// In the middle of the table, and in front of its buttons and labels.
Node& AddBanner(Node& root, const char* name, std::string_view image) {
    Node& banner = root.Add();
    // The opacity is set on the image and not on the banner node, to which the captions are
    // attached later beside the image.
    banner.Add<platform::Sprite>(image).SetOpacity(kBannerOpacity);
    banner.SetName(name);
    banner.SetPosition(platform::kDesignSize.Center());
    banner.SetZOrder(kBannerZOrder);
    banner.SetVisible(false);
    return banner;
}

void ShowTimeBar(Vec2 position, float seconds) {
    CGrProgressBar& bar = CGui::Inst().ProgressBar();
    // The bar is shared by the player's window and the watcher's, so its position is set at each
    // showing.
    bar.SetPos(position);
    bar.Show(seconds, "Mời sâm");
}

}  // namespace

CGrSam::CGrSam(Node& parent)
    : CGrSheddingTable(parent, {.scene = "LayerGameSam.csb", .seats = kSeats, .ranked = true},
                       kWatchedHandStep),
      samButton_(Root().Get<platform::Widget>("ButtonSam")),
      declineButton_(Root().Get<platform::Widget>("ButtonLeftSam")),
      failBanner_(AddBanner(Root(), "SamFail", kFailImage)),
      successBanner_(AddBanner(Root(), "SamSuccess", kSuccessImage)) {
    OnTap(samButton_, [this] { OnDeclarationClick(true); });
    OnTap(declineButton_, [this] { OnDeclarationClick(false); });

    // Mậu Binh uses the same star, so the words are the scene's.
    successBanner_.Attach(Root().Get("SamSuccessTitle").Shared());
    // Attached to the banner, the captions appear and vanish with it, and their positions count
    // from its centre. All of them lie on the same spot, 40 below, so ShowSamSuccess must leave no
    // more than one visible.
    for (const Caption& caption : kCaptions) {
        Node& sprite = Root().Get(caption.sprite);
        successBanner_.Attach(sprite.Shared());
        sprite.SetPosition(0, -kCaptionDrop);
    }
}

void CGrSam::ClearRound() {
    CGrSheddingTable::ClearRound();
    HideButtonRegister();
    HideTimeBar();
    failBanner_.SetVisible(false);
    successBanner_.SetVisible(false);
}

void CGrSam::ShowButtonControl() {
    SetButtonSortCardNormal();
    SetTurnButtonsNormal();
}

void CGrSam::ShowButtonRegister(float seconds) {
    SetButtonNormal(samButton_);
    SetButtonNormal(declineButton_);
    ShowTimeBar(kTimeBarPos, seconds);
}

void CGrSam::HideButtonRegister() {
    samButton_.SetVisible(false);
    declineButton_.SetVisible(false);
}

void CGrSam::ShowWatchedTimeBar() {
    ShowTimeBar(kWatchedTimeBarPos, kWatchedTimeBarSeconds);
}

void CGrSam::HideTimeBar() {
    CGui::Inst().ProgressBar().Hide();
}

void CGrSam::ShowRegister(int seat) {
    if (CGrClient* widget = FindSeat(seat)) widget->ShowMark(SeatMark::kRegister);
}

void CGrSam::HideAllRegister() {
    ForEachSeat([](CGrClient& seat) { seat.HideMark(SeatMark::kRegister); });
}

void CGrSam::ShowSamSuccess(int code) {
    successBanner_.SetVisible(true);
    // Sets every caption and not just the matching one, so a caption from an earlier round is
    // hidden. Code 1121 shows Sprite_7 and hides the other four.
    for (const Caption& caption : kCaptions)
        successBanner_.Get(caption.sprite).SetVisible(caption.code == code);
}

void CGrSam::ShowSamFail() {
    failBanner_.SetVisible(true);
}

void CGrSam::OnFinishSetCard() {
    ShowButtonControl();
    ShowCardCountAll();
    const int stage = Game().stage;
    // Must follow ShowButtonControl, which makes these buttons usable. No card can be played until
    // the declaration window is over, so Pass and Put wait greyed.
    if (stage == sam::kStageDealt || stage == sam::kStageDeclaring) SetTurnButtonsDisable();
}

void CGrSam::LayOutPlay(std::span<CGrCard* const> play) {
    // Drawn once for the whole play, so its cards keep their even spacing while successive plays
    // land apart.
    const Vec2 scatter{static_cast<float>(CCommon::RandomNumber(kPlayScatterX)),
                       static_cast<float>(CCommon::RandomNumber(kPlayScatterY))};
    // A scatter of (20, 10) moves the corner to (30, 55); GetPlayStartX then shifts the start by
    // the number of cards, and each further card lies 30 to the right.
    Vec2 position = kPlayCorner - scatter + Vec2{GetPlayStartX(std::ssize(play), kPlayCentringStep), 0};
    for (CGrCard* card : play) {
        card->PutTo(position);
        position.x += kPlayStep;
    }
}

Vec2 CGrSam::GetOpenRowShift(int seat) const {
    return std::ranges::find(kTopSeats, seat) != std::end(kTopSeats) ? kTopOpenRowShift : Vec2{};
}

void CGrSam::ShowSelection(CGrCard& card) {
    card.MoveTo(GetHandCardPos(card.Card()), kSelectSeconds);
}

void CGrSam::OnDeclarationClick(bool declares) {
    if (declares) {
        Rules().RequestSamRegister();
    } else {
        Rules().RequestLeftSamRegister();
    }
    // Either answer disables both buttons, so a player cannot declare and decline in the same
    // window.
    SetButtonDisable(samButton_);
    SetButtonDisable(declineButton_);
}

void CGrSam::OnButtonLeftClick() {
    if (!Rules().IsMyTurn()) return;
    Rules().RequestSamLeftTurn();
    SetTurnButtonsDisable();
}

void CGrSam::Play(const CCardSet& play) {
    CGameSam& game = Rules();
    const CCardSet& hand = game.HandOf(*game.me);
    // Looks at the hand and not at the chosen cards: a single 2 left cannot be played whatever
    // lies on the table. It comes before the general check so that the player gets this specific
    // message.
    if (hand.Size() == 1 && hand[0].value == kValueTwo) return ShowNotifyPopup("Không thể đánh 2 cuối cùng");
    // A refused play returns before the buttons are disabled, so the player can choose other cards
    // and try again.
    if (!sam::IsLegalPlay(play, game.TableCards())) return RefuseIllegalPlay();
    game.RequestSamPutCard(play);
    SetTurnButtonsDisable();
}
