/*
 * Builds the fixed nodes of the Liêng screen once, in the constructor, and afterwards only fills,
 * shows or hides them. Badges and score pictures are kept by seat number, so a call for a player
 * first asks the rules object for his seat. Hands, money and whether he is still in the hand are
 * also read there at the moment of the call, so the rules must be up to date before the screen is
 * told to change. ClearRound takes the controls, scores and amounts away between rounds.
 */
#include "tables/lieng/table.h"

#include <utility>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/state/global.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/widget.h"
#include "rules/lieng/game.h"
#include "rules/lieng/hands.h"
#include "tables/shared/card_sprite.h"
#include "tables/shared/seat.h"
#include "ui/widgets/add_at.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/tap.h"

using platform::Label;
using platform::Sprite;
using platform::Vec2;

namespace {

// The bet badges below and the card row offsets are indexed by the same seat number, so a seat
// added here needs an entry in each of them.
constexpr Vec2 kSeats[] = {{100, 80}, {986, 370}, {708, 545}, {398, 545}, {150, 370}};
constexpr Vec2 kBetBadges[] = {{240, 49}, {846, 315}, {848, 490}, {538, 490}, {290, 315}};
constexpr int kRightSeat = 1;         // its badge is mirrored
constexpr float kBetTextOffset = 22;  // from a badge's centre to where its text begins
constexpr float kBetTextSize = 18;
constexpr float kBetTextWidth = 100;

constexpr Vec2 kTotalBadge{568, 430};
constexpr Vec2 kTotalText{543, 427};  // its left end
constexpr float kTotalTextSize = 21;
constexpr float kTotalTextWidth = 150;

constexpr Vec2 kScoreOffset{0, -25};  // from the middle card

// A named hand has its own picture. Only a points hand leaves the switch, and its number is padded
// to two digits: 7 points gives res/bacay/diem_07.png.
std::string ScoreImage(CCardSet& hand) {
    switch (lieng::GetChiType(hand)) {
        case lieng::ChiType::kSap: return "res/lieng/text_sap.png";
        case lieng::ChiType::kLieng: return "res/lieng/text_lieng.png";
        case lieng::ChiType::kAnh: return "res/lieng/text_anh.png";
        case lieng::ChiType::kPoints: break;
    }
    return fmt::format("res/bacay/diem_{:02}.png", lieng::GetPoints(hand));
}

// `anchorX` is 0 for a text that starts at the position, and 1 for one that ends there.
Label& AddAmount(platform::Node& root, std::string name, Vec2 position, float anchorX, float size,
                 float width) {
    auto& label = AddAt<Label>(root, std::move(name), position, "", kBoldFont, size);
    label.SetAnchor({anchorX, .5f});
    label.SetMaxWidth(width);
    return label;
}

}  // namespace

// AddTotalBadge runs while members are still being initialised, so it may rely only on the base
// class and on constants.
CGrLieng::CGrLieng(platform::Node& parent)
    : CGrBettingTable(parent, {.scene = "LayerGameLieng.csb", .seats = kSeats}),
      controls_(Root()),
      buyButton_(Root().Get<platform::Widget>("ButtonMua")),
      total_(AddTotalBadge()) {
    OnTap(buyButton_, [] { Game().RequestLiengBuyCard(); });
    for (int seat = 0; seat < SeatCount(); ++seat) {
        // Pushed in seat order, because UpdateGoldBet and the score methods use the seat number as
        // the index.
        bets_.push_back(AddBetBadge(seat));
        // Card positions count from the centre of the design area, unlike the badge positions,
        // hence the added Center(). Index 1 is the middle of three cards.
        const Vec2 middleCard = platform::kDesignSize.Center() + GetOpenPos(seat, 1);
        scores_.push_back(&AddAt<Sprite>(Root(), fmt::format("Score{}", seat), middleCard + kScoreOffset));
    }
}

CLiengGame& CGrLieng::Game() {
    return *CGlobal::Inst().LogicAs<CLiengGame>();
}

CGrLieng::Badge CGrLieng::AddTotalBadge() {
    // Braces evaluate from left to right, so the picture is added to Root() before its text.
    // Swapping the two fields of Badge would swap that order.
    return {AddAt<Sprite>(Root(), "ImageTotal", kTotalBadge, "res/lieng/button_tongcuoc.png"),
            AddAmount(Root(), "TextTotal", kTotalText, 0, kTotalTextSize, kTotalTextWidth)};
}

CGrLieng::Badge CGrLieng::AddBetBadge(int seat) {
    const bool mirrored = seat == kRightSeat;
    const char* image = mirrored ? "res/lieng/button_phai.png" : "res/lieng/button_trai.png";
    // The text starts left of the centre and runs right, or on the mirrored badge ends right of
    // it. Seat 0 starts at 240 - 22 = 218, and seat 1 ends at 846 + 22 = 868.
    const Vec2 text = kBetBadges[seat] + Vec2{mirrored ? kBetTextOffset : -kBetTextOffset, 0};
    return {AddAt<Sprite>(Root(), fmt::format("ImageBet{}", seat), kBetBadges[seat], image),
            AddAmount(Root(), fmt::format("TextBet{}", seat), text, mirrored ? 1 : 0, kBetTextSize,
                      kBetTextWidth)};
}

// This can be const because a Badge holds only references, so a copy of it still works on the same
// two nodes.
void CGrLieng::Badge::Show(double amount) const {
    label.SetText(CCommon::GoldFormat(amount));
    label.SetVisible(true);
    picture.SetVisible(true);
}

void CGrLieng::Badge::Hide() const {
    label.SetVisible(false);
    picture.SetVisible(false);
}

// The raise popup is not part of the table's scene.
void CGrLieng::Hide() {
    controls_.Reset();
    CGrBettingTable::Hide();
}

// Seat marks are not touched here. LiengResetAvatarWinLost, HideLiengMaskAvatar and
// HideAllLiengTextMuaBai take those off.
void CGrLieng::ClearRound() {
    controls_.Reset();
    LiengHideButtonBuyCard();
    LiengHideAllTextScore();
    total_.Hide();
    for (const Badge& bet : bets_) bet.Hide();
}

void CGrLieng::UpdateGoldTable(double amount) {
    total_.Show(amount);
}

void CGrLieng::UpdateGoldBet(int seat, double amount) {
    bets_[seat].Show(amount);
}

void CGrLieng::EndBetting() {
    controls_.LiengHideButtonControl();
    HideAllTimeTurn();
    HideTextBet();
}

std::optional<SeatAction> CGrLieng::ActionOf(const CGameClient& player, BetCode code) const {
    // A call or raise counts as all-in when the record shows no money left, so the bet must
    // already be taken off it. With 500 left a call stays a call, and with 0 it becomes all-in.
    const bool allIn = Game().RecordOf(player).money == 0;
    switch (code) {
        case BetCode::kCheck: return SeatAction::kLiengCheck;
        case BetCode::kCall: return allIn ? SeatAction::kLiengAllIn : SeatAction::kLiengCall;
        case BetCode::kFold: return SeatAction::kLiengFold;
        case BetCode::kRaise: return allIn ? SeatAction::kLiengAllIn : SeatAction::kLiengRaise;
        default: return std::nullopt;
    }
}

void CGrLieng::ShowFold(const CGameClient& player) {
    FindSeat(player)->ShowMark(SeatMark::kCover);
    scores_[Game().SeatOf(player)]->SetVisible(false);
    for (CGrCard* card : CloseAllCard(player)) card->ShowDark();
}

void CGrLieng::LiengShowTextScore(const CGameClient& player) {
    CCardSet& hand = Game().RecordOf(player).hand;
    // Returning here leaves the sprite as it was. It does not hide a score shown earlier.
    if (hand.IsEmpty() || hand.Contains(CCard{})) return;
    Sprite& score = *scores_[Game().SeatOf(player)];
    score.SetImage(ScoreImage(hand));
    score.SetVisible(true);
}

void CGrLieng::LiengHideAllTextScore() {
    for (Sprite* score : scores_) score->SetVisible(false);
}

void CGrLieng::HideMarks(SeatMark mark) {
    ForEachSeat([mark](CGrClient& seat) { seat.HideMark(mark); });
}

void CGrLieng::LiengShowAvatarHoa(const CGameClient& player) {
    if (Game().RecordOf(player).inHand) FindSeat(player)->ShowMark(SeatMark::kDraw);
}

void CGrLieng::LiengShowAvatarThua(const CGameClient& player) {
    FindSeat(player)->ShowMark(SeatMark::kLose);
}

void CGrLieng::LiengResetAvatarWinLost() {
    // The cover and kMuaBai marks stay, as each has its own method to remove it.
    for (const SeatMark mark : {SeatMark::kDraw, SeatMark::kLose, SeatMark::kWin}) HideMarks(mark);
}

void CGrLieng::HideLiengMaskAvatar() {
    HideMarks(SeatMark::kCover);
}

void CGrLieng::ShowLiengTextMuaBai(const CGameClient& player) {
    FindSeat(player)->HideMark(SeatMark::kLose);  // it would cover the new mark
    FindSeat(player)->ShowMark(SeatMark::kMuaBai);
}

void CGrLieng::HideAllLiengTextMuaBai() {
    HideMarks(SeatMark::kMuaBai);
}

void CGrLieng::LiengShowButtonBuyCard() {
    buyButton_.SetVisible(true);
}

void CGrLieng::LiengHideButtonBuyCard() {
    buyButton_.SetVisible(false);
}
