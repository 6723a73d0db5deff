/*
 * Connects the local player's taps and the pictures of the cards with the rules of a shedding
 * game. Taps change the selection in the rules, and the put button passes the selected cards to
 * Play. PutCard then shows a play that the rules already hold, moving its pictures from the hand
 * to the table and closing up the rest. Hands, selection and table cards are read from
 * CSheddingGame each time, so positions follow its current state.
 */
#include "tables/shared/shedding_table.h"

#include <cmath>

#include "core/services/sound.h"
#include "core/state/global.h"
#include "platform/widgets/widget.h"
#include "rules/shared/shedding_game.h"
#include "tables/shared/card_holder.h"
#include "ui/widgets/tap.h"

using platform::Vec2;

namespace {

constexpr float kHandOffset = 108;  // from a seat to its cards
constexpr float kSelectedRise = 30;
constexpr float kPlayedCardWidth = 89;

}  // namespace

CGrSheddingTable::CGrSheddingTable(platform::Node& parent, const TableLayout& layout, float watchedHandStep)
    : CGrCardTable(parent, layout),
      sortButton_(Root().Get<platform::Widget>("ButtonSort")),
      passButton_(Root().Get<platform::Widget>("ButtonLeft")),
      putButton_(Root().Get<platform::Widget>("ButtonPut")),
      watchedHandStep_(watchedHandStep) {
    OnTap(sortButton_, [this] { OnButtonSortClick(); });
    OnTap(passButton_, [this] { OnButtonLeftClick(); });
    OnTap(putButton_, [this] { OnButtonPutClick(); });
}

CSheddingGame& CGrSheddingTable::Game() {
    // The current game has to be a CSheddingGame whenever this is called, as the pointer is
    // followed without a test.
    return *CGlobal::Inst().LogicAs<CSheddingGame>();
}

void CGrSheddingTable::ClearRound() {
    HideButtonControl();
}

void CGrSheddingTable::HideButtonControl() {
    for (platform::Widget* button : {&sortButton_, &passButton_, &putButton_}) button->SetVisible(false);
}

void CGrSheddingTable::SetButtonSortCardNormal() {
    SetButtonNormal(sortButton_);
}

void CGrSheddingTable::SetTurnButtonsNormal() {
    SetButtonNormal(passButton_);
    SetButtonNormal(putButton_);
}

void CGrSheddingTable::SetTurnButtonsDisable() {
    SetButtonDisable(passButton_);
    SetButtonDisable(putButton_);
}

void CGrSheddingTable::OnButtonSortClick() {
    // Dropped first, since GetHandCardPos raises a selected card and the sorted hand is to lie
    // level.
    Game().UnselectAllCard();
    Game().ArrangeCard();
    ArrangeHoldCard();
}

void CGrSheddingTable::OnButtonPutClick() {
    const CCardSet& selected = Game().SelectedCards();
    if (selected.IsEmpty() || !Game().me) return ShowNotifyPopup("Bạn chưa chọn quân bài nào");
    Play(selected.SortedByValue());
}

void CGrSheddingTable::OnCardUp(CGrCard& card) {
    CSheddingGame& game = Game();
    if (!game.IsPlaying() || !card.LiesIn(0, CardPlace::kHand)) return;
    CSound::PlaySound("sound/select_card.mp3");
    if (game.CheckCardSelected(card.Card())) {
        game.UnselectCard(card.Card());
    } else {
        game.SelectCard(card.Card());
    }
    ShowSelection(card);
}

std::vector<CCard> CGrSheddingTable::GetHoldCards(const CGameClient& player) const {
    const CCardSet& hand = Game().HandOf(player);
    return {hand.begin(), hand.end()};
}

Vec2 CGrSheddingTable::GetDistributePos(int seat, int index) const {
    const CSheddingGame& game = Game();
    if (seat == 0 && game.IsPlaying()) return GetHandRowPos(index, game.HandOf(*game.me).Size());
    // A watched hand at seat 0 is spread out, while the cards of another seat share one point.
    // With cards on the right and a step of 30, index 2 lies 108 + 60 = 168 from the seat.
    const float spread = seat == 0 ? static_cast<float>(index) * watchedHandStep_ : 0;
    return GetSeatCardPos(seat) + Vec2{(HasCardsOnLeft(seat) ? -kHandOffset : kHandOffset) + spread, 0};
}

Vec2 CGrSheddingTable::GetHandCardPos(CCard card) const {
    const CSheddingGame& game = Game();
    const Vec2 rest = GetDistributePos(0, game.HandOf(*game.me).GetCardIndex(card));
    return game.CheckCardSelected(card) ? rest + Vec2{0, kSelectedRise} : rest;
}

void CGrSheddingTable::SetCard() {
    if (const CSheddingGame& game = Game(); game.IsPlaying()) DealCards(*game.me, game.HandSize());
}

void CGrSheddingTable::ArrangeHoldCard() {
    if (const CGameClient* me = Game().me) Cards().ArrangeHoldCard(*me);
}

void CGrSheddingTable::ArrangeOpenCard(const CGameClient& player) {
    const int seat = Game().SeatOf(player);
    // In a row laid from left to right this is the end next to the seat, so the row grows away
    // from it.
    const RowAnchor anchor = HasCardsOnLeft(seat) ? RowAnchor::kLastCard : RowAnchor::kFirstCard;
    Cards().ArrangeOpenCard(player, anchor, GetOpenRowShift(seat));
}

void CGrSheddingTable::PutCard(const CGameClient& player) {
    const int seat = Game().SeatOf(player);
    // The rules must have moved the cards from the hand to TableCards by now. Their pictures leave
    // kHand before the remaining hand is laid out again.
    ShowTableCards(seat);
    Cards().ArrangeHoldCard(player);
    ShowCardCount(seat, Game().HandOf(player).Size());
}

void CGrSheddingTable::ShowTableCards(int seat) {
    std::vector<CGrCard*> play;
    for (const CCard& card : Game().TableCards()) {
        // Without a seat the card is looked up by its face alone. With one it must be in that
        // seat's hand, so a card already down is passed over.
        CGrCard* picture = seat == CGrCard::kNoSeat ? Cards().GetGrCard(card)
                                                    : Cards().GetGrCard(card, seat, CardPlace::kHand);
        if (!picture) continue;
        picture->ShowFront();
        picture->place = CardPlace::kDown;
        Cards().OnTopIndex(*picture);
        play.push_back(picture);
    }
    LayOutPlay(play);
}

float CGrSheddingTable::GetPlayStartX(int count, float step) {
    if (count < 2) return 0;
    const float rowWidth = kPlayedCardWidth + step * static_cast<float>(count - 1);
    // Three cards at a step of 40 make a row of 169, so the first centre is 45 - 84.5 = -39.5, cut
    // to -39, and the last is at 41.
    return std::trunc(std::ceil(kPlayedCardWidth / 2) - rowWidth / 2);
}
