/*
 * Turns the events of a betting round into changes of the seats and of the card pictures. Hands
 * are read from the rules object through Game(), and pictures come from the shared card holder,
 * which calls back into ToPoolCard and GetHoldCards. LayCard and TurnUpCard record the hand index
 * in a picture, and CloseAllCard finds it again by that index.
 */
#include "tables/shared/betting_table.h"

#include "core/state/global.h"
#include "rules/shared/betting_game.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/card_numbering.h"
#include "tables/shared/seat.h"

using platform::Vec2;

namespace {

constexpr float kRowStep = 30;

CBettingGame& Game() {
    return *CGlobal::Inst().LogicAs<CBettingGame>();
}

}  // namespace

void CGrBettingTable::UpdateGoldClient(const CGameClient& player, double money) {
    FindSeat(player)->SetGold(money);
}

void CGrBettingTable::UpdateClientBet(const CGameClient& player, BetCode code) {
    // Cleared first, so that a code without an action still removes the previous move.
    HideTextBet();
    if (const std::optional<SeatAction> action = ActionOf(player, code))
        FindSeat(player)->ShowAction(*action);
    if (code == BetCode::kFold) ShowFold(player);
}

void CGrBettingTable::HideTextBet() {
    ForEachSeat([](CGrClient& seat) { seat.HideAction(); });
}

void CGrBettingTable::UpdateResult(const CGameClient& player) {
    ShowClientResult(player);
    UpdateInGameClient(player);
}

CCard CGrBettingTable::ToPoolCard(CCard card) const {
    // A king, 13, becomes 11, and an ace becomes 12 whether it came as 1 or as 14.
    return NaturalToPoolCard(card);
}

std::vector<CCard> CGrBettingTable::GetHoldCards(const CGameClient& player) const {
    const CCardSet& hand = Game().RecordOf(player).hand;
    return {hand.begin(), hand.end()};
}

Vec2 CGrBettingTable::GetSeatRowPos(int seat, Vec2 offset, int index) const {
    return GetSeatCardPos(seat) + offset + Vec2{kRowStep * static_cast<float>(index), 0};
}

CGrCard* CGrBettingTable::LayCard(const CGameClient& player, int index) {
    CGrCard* card = Cards().GetGrCard(Game().RecordOf(player).hand[index]);
    if (!card) return nullptr;
    const int seat = Game().SeatOf(player);
    // Ends the picture's being free; without this, the next hidden card would get the same back.
    card->LayIn(seat, CardPlace::kHand);
    card->handIndex = index;
    card->SetPos(GetDistributePos(seat, index));
    card->ShowBack();
    Cards().OnTopIndex(*card);
    return card;
}

CGrCard* CGrBettingTable::TurnUpCard(const CGameClient& player, int index, Vec2 position,
                                     std::optional<float> scale) {
    // Hands out a running deal first, so that no card of it flies in after this one is turned up.
    Cards().SkipDeal();
    const CCard value = Game().RecordOf(player).hand[index];
    CGrCard* card = Cards().GetGrCard(value, Game().SeatOf(player), CardPlace::kHand);
    if (!card) return nullptr;
    card->handIndex = index;
    card->SetPos(position);
    if (scale) card->SetScale(*scale);
    card->ShowFront();
    card->HideDark();
    Cards().OnTopIndex(*card);
    return card;
}

std::vector<CGrCard*> CGrBettingTable::CloseAllCard(const CGameClient& player) {
    Cards().SkipDeal();
    std::vector<CGrCard*> closed;
    for (int index = 0; index < Game().RecordOf(player).hand.Size(); ++index) {
        CGrCard* card = Cards().GetCardImageByIndex(index, Game().SeatOf(player), CardPlace::kHand);
        // An index without a picture is left out, so a position in the result need not be the hand
        // index.
        if (!card) continue;
        card->ShowBack();
        closed.push_back(card);
    }
    return closed;
}
