/*
 * Puts the state of a Ba Cây game on screen and passes the player's taps and drags back to it.
 * Most methods take a player, ask the game for his seat and hand, and then move cards or switch
 * the parts that were created once for that seat. The game's records must therefore be up to date
 * before a method here is called. A round usually goes from the banker's mark to the bets, the
 * deal and the squeeze, and ends with the opened hands and scores.
 */
#include "tables/bacay/table.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/state/global.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"
#include "rules/bacay/game.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/card_numbering.h"
#include "tables/shared/seat.h"
#include "tables/shared/squeeze.h"
#include "ui/gui.h"
#include "ui/widgets/add_at.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/motion.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/tap.h"

using platform::Sprite;
using platform::Vec2;

namespace {

// Indexed by seat, as are kBetButtons and kCardOffsets, so the three must keep the same order.
// Seat 0 is the local one, at the bottom.
constexpr Vec2 kSeats[] = {{568, 80}, {986, 245}, {986, 470}, {518, 552}, {150, 470}, {150, 245}};
constexpr Vec2 kBetButtons[] = {{708, 49}, {846, 190}, {846, 415}, {658, 497}, {290, 415}, {290, 190}};
constexpr Vec2 kStickPos{27, 29};
constexpr Vec2 kBetLabelOffset{65, 0};
constexpr float kBetLabelWidth = 170;
constexpr float kBetLabelSize = 20;

constexpr std::string_view kBankerImage =
    "res/quorvel/07_gameplay/bacay/ba-cay_0000s_0054_home_0011_Layer-4-copy-2.png";
constexpr float kBankerScale = .8f;
constexpr float kBankerShift = 37;  // from the place of his bet button towards his seat
constexpr float kBankerMoveSeconds = .5f;

// From each seat to the first of its small cards.
constexpr Vec2 kCardOffsets[] = {{104, 45}, {-164, 20}, {-164, 20}, {104, 20}, {104, 20}, {104, 20}};
constexpr float kCardStep = 30;
// The local seat's row when there is no game to say whether he plays or watches.
constexpr Vec2 kGamelessOffset{108, 0};
constexpr float kGamelessStep = 54;
constexpr Vec2 kScoreOffset{0, -25};  // from the middle card

constexpr SqueezeBox kSqueezeBox{.bottom = -87, .top = 194};

// A card that was already dragged out is refused here, so it can be pulled aside only once.
bool CanDrag(const CBaCayGame& game, const CGrCard& card) {
    return game.CanSqueeze() && card.place == CardPlace::kHand && !card.moved;
}

}  // namespace

CGrBaCay::CGrBaCay(platform::Node& parent)
    : CGrCardTable(parent, {.scene = "LayerGameBaCay.csb", .seats = kSeats, .viewerLabel = {1056, 25}}),
      sideBets_(Root()),
      bankerMark_(AddAt<Sprite>(Root(), "Banker", platform::kDesignSize.Center(), kBankerImage)),
      popup_(parent) {
    bankerMark_.SetScale(kBankerScale);
    // The parts are stored by seat number, and the other methods index them with what SeatOf
    // returns.
    for (int seat = 0; seat < SeatCount(); ++seat) parts_[seat] = CreateSeatParts(seat);
}

CGrBaCay::SeatParts CGrBaCay::CreateSeatParts(int seat) {
    platform::Button& button =
        bacay::AddBetButton(Root(), fmt::format("ButtonBet{}", seat), kBetButtons[seat]);
    button.Add<Sprite>(bacay::GetSeatImage(seat, "stick")).SetPosition(kStickPos);
    // The button captures its seat number and not a player, so it stays valid when the seat
    // changes hands.
    OnTap(button, [this, seat] { popup_.Show(seat); });

    auto& bet = AddAt<platform::Label>(Root(), fmt::format("TextBet{}", seat),
                                       kBetButtons[seat] + kBetLabelOffset, "", kBoldFont, kBetLabelSize);
    bet.SetSize({kBetLabelWidth, 0});

    // Card positions are measured from the middle of the screen, while the score hangs on the
    // root, so the centre is added. Index 1 is the middle of three cards.
    const Vec2 middleCard = platform::kDesignSize.Center() + GetSmallCardPos(seat, 1);
    auto& score = AddAt<Sprite>(Root(), fmt::format("Score{}", seat), middleCard + kScoreOffset);
    return {&button, &bet, &score};
}

// The result is dereferenced at once, so this may be called only while Ba Cây is the current game.
// GetDistributePos can run without one and looks the game up itself.
CBaCayGame& CGrBaCay::Game() {
    return *CGlobal::Inst().LogicAs<CBaCayGame>();
}

void CGrBaCay::Hide() {
    popup_.Hide();
    CGrCardTable::Hide();
}

// The banker's mark stays from round to round.
void CGrBaCay::Clear() {
    CGrCardTable::Clear();
    bankerMark_.StopActions();
    bankerMark_.SetPosition(platform::kDesignSize.Center());
    bankerMark_.SetVisible(false);
}

// Leaves the banker's mark alone, as it has to last into the next round; Clear is what removes it.
void CGrBaCay::ClearRound() {
    CGui::Inst().ProgressBar().Hide();
    sideBets_.Reset();
    popup_.Reset();
    for (const SeatParts& parts : parts_) {
        parts.button->SetVisible(false);
        parts.bet->SetVisible(false);
        parts.score->SetVisible(false);
    }
}

void CGrBaCay::UpdateInGameClient(const CGameClient& player) {
    CGrCardTable::UpdateInGameClient(player);
    // The base class knows nothing of the mark's place beside the bet button, so a player drawn as
    // banker gets it here.
    if (player.banker) BaCayShowIconBanker(player);
}

void CGrBaCay::HideInGameClient(int seat) {
    CGrCardTable::HideInGameClient(seat);
    // The popup may be open for the seat that was just emptied, so it closes whichever seat that
    // is.
    popup_.Hide();
}

void CGrBaCay::BaCayUpdateInGameResult(const CGameClient& player) {
    FindSeat(player)->UpdateInfo(player);
    ShowClientResult(player);
}

// --- The banker and the bets

void CGrBaCay::BaCayShowBanker() {
    // A move still under way would carry the mark off again after it was put in the middle.
    bankerMark_.StopActions();
    bankerMark_.SetPosition(platform::kDesignSize.Center());
    bankerMark_.SetVisible(true);
}

void CGrBaCay::BaCayShowIconBanker(const CGameClient& banker) {
    const int seat = Game().SeatOf(banker);
    // The seat may still show a bet from when its player was not the banker.
    parts_[seat].button->SetVisible(false);
    parts_[seat].bet->SetVisible(false);

    const Vec2 button = kBetButtons[seat];
    bankerMark_.SetVisible(true);
    // The sign comes from the side on which the seat lies. Seat 1 is right of its button (986
    // against 846), so the mark goes to 846 + 37 = 883; seat 0 is left of it (568 against 708), so
    // it goes to 708 - 37 = 671.
    CCommon::MoveTo(bankerMark_, button + Vec2{std::copysign(kBankerShift, kSeats[seat].x - button.x), 0},
                    kBankerMoveSeconds);
}

void CGrBaCay::BaCayEnableButtonBet() {
    // Watchers and the banker still see the buttons, only disabled.
    ShowBetButtons(Game().IsPlaying() && !Game().me->banker);
}

void CGrBaCay::ShowBetButtons(bool available) {
    for (const CGameClient& player : Game().Players()) {
        if (player.banker) continue;
        platform::Button& button = *parts_[Game().SeatOf(player)].button;
        button.SetVisible(true);
        button.SetAvailable(available);
    }
}

void CGrBaCay::BaCayShowAllClientBet() {
    for (const CGameClient& player : Game().Players()) BaCayShowBetClient(player, Game().bet);
}

void CGrBaCay::BaCayShowBetClient(const CGameClient& player, double amount) {
    if (player.banker) return;
    const SeatParts& parts = parts_[Game().SeatOf(player)];
    // Only visibility changes here. Whether the button can be pressed is left to ShowBetButtons.
    parts.button->SetVisible(true);
    parts.bet->SetText(CCommon::GoldFormat(amount));
    parts.bet->SetVisible(true);
}

void CGrBaCay::MarkSideBetPlaced(bacay::SideBetKind kind, const CGameClient& other) {
    popup_.MarkPlaced(kind, Game().SeatOf(other));
}

// --- The cards

CCard CGrBaCay::ToPoolCard(CCard card) const {
    // Swaps kSuitRo and kSuitCo before the common numbering and leaves lower suits as they are.
    // The test relies on these two being the highest suits.
    if (card.suit >= kSuitRo) card.suit = card.suit == kSuitRo ? kSuitCo : kSuitRo;
    return NaturalToPoolCard(card);
}

std::vector<CCard> CGrBaCay::GetHoldCards(const CGameClient& player) const {
    const CCardSet& hand = Game().RecordOf(player).hand;
    return {hand.begin(), hand.end()};
}

Vec2 CGrBaCay::GetSmallCardPos(int seat, int index) const {
    // The cards of a seat run to the right, 30 apart, so they overlap; index 2 lies 60 from the
    // first.
    return GetSeatCardPos(seat) + kCardOffsets[seat] + Vec2{kCardStep * static_cast<float>(index), 0};
}

Vec2 CGrBaCay::GetDistributePos(int seat, int index) const {
    const CBaCayGame* game = CGlobal::Inst().LogicAs<CBaCayGame>();
    // This test must come first, because the next one for seat 0 uses the game.
    if (seat == 0 && !game) {
        return GetSeatCardPos(seat) + kGamelessOffset + Vec2{kGamelessStep * static_cast<float>(index), 0};
    }
    // The row is laid out for the whole hand, so the hand must be in the record before its cards
    // are dealt. A watching local player falls through to the small cards.
    if (seat == 0 && game->IsPlaying()) return GetHandRowPos(index, game->RecordOf(*game->me).hand.Size());
    return GetSmallCardPos(seat, index);
}

void CGrBaCay::BaCaySetCardBanker(const CGameClient* first) {
    if (first) DealCards(*first, 1);
}

void CGrBaCay::SetCard(const CGameClient* first) {
    if (first) DealCards(*first, bacay::kHandSize);
}

void CGrBaCay::DistributeBaCay(const CGameClient& player, bool seated) {
    const int seat = Game().SeatOf(player);
    const CCardSet& hand = Game().RecordOf(player).hand;
    for (int index = 0; index < hand.Size(); ++index) {
        // A card that the pool does not supply is passed over, and the others keep their own index
        // and place.
        CGrCard* card = Cards().GetGrCard(hand[index]);
        if (!card) continue;
        card->LayIn(seat, CardPlace::kHand);
        // OnCardUp later tells by this index which card was dragged out.
        card->handIndex = index;
        card->SetPos(GetDistributePos(seat, index));
        card->SetScale(seat == 0 && seated ? CGrCard::kLargeScale : CGrCard::kSmallScale);
        card->ShowBack();
        // Raising each card in turn leaves the rightmost on top of the overlapping row.
        Cards().OnTopIndex(*card);
    }
}

void CGrBaCay::BaCayOpenBankerCard() {
    Cards().SkipDeal();
    for (const CGameClient& player : Game().Players()) {
        const CCardSet& hand = Game().RecordOf(player).hand;
        if (hand.IsEmpty()) continue;
        // The search is limited to cards already in this seat's hand, and a player without one
        // there is passed over.
        if (CGrCard* card = Cards().GetGrCard(hand[0], Game().SeatOf(player), CardPlace::kHand))
            card->ShowFront();
    }
}

void CGrBaCay::BaCayOpenCard(const CGameClient& player) {
    const CCardSet& hand = Game().RecordOf(player).hand;
    // Only a full hand without a default card can be opened and scored; anything else leaves the
    // table as it was.
    if (hand.Size() != bacay::kHandSize || hand.Contains(CCard())) return;
    Cards().SkipDeal();
    const int seat = Game().SeatOf(player);
    for (int index = 0; index < hand.Size(); ++index) {
        CGrCard& card = *Cards().GetGrCard(hand[index], seat, CardPlace::kHand);
        card.ShowFront();
        // The local player's cards may be large and dragged about by now, so size and place are
        // both put back to the small row.
        card.SetScale(CGrCard::kSmallScale);
        card.SetPos(GetSmallCardPos(seat, index));
        Cards().OnTopIndex(card);
    }
    FindSeat(seat)->ShowMark(SeatMark::kDone);
    // The score is padded to two digits: 7 gives "diem_07.png".
    parts_[seat].score->SetImage(fmt::format("res/bacay/diem_{:02}.png", bacay::GetScore(hand)));
    parts_[seat].score->SetVisible(true);
}

// --- The squeeze

void CGrBaCay::OnCardDown(CGrCard& card) {
    if (CanDrag(Game(), card)) Cards().OnTopIndex(card);
}

void CGrBaCay::OnCardMove(CGrCard& card) {
    if (CanDrag(Game(), card)) card.OnMove();
}

void CGrBaCay::OnCardUp(CGrCard& card) {
    // A card let go inside the box stays where it is and can be dragged again.
    if (!Game().CanSqueeze() || kSqueezeBox.Contains(card.GetPos())) return;
    card.moved = true;
    // Only the last card, index 2, asks the game to open the hand; the others are just put aside.
    // The index is cleared in the same step, so letting go of that card again sends no second
    // request.
    if (std::exchange(card.handIndex, CGrCard::kNoIndex) == bacay::kHandSize - 1)
        Game().RequestBaCayOpenCard();
}
