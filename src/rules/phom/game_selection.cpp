// The local player's hand: its order, what he selects, and what is selected for him.

#include "core/services/sound.h"
#include "rules/phom/game.h"
#include "rules/phom/rule.h"
#include "tables/phom/table.h"

void CPhomGame::SelectCard(CCard card) {
    if (!IsPlaying() || selected_.Contains(card)) return;
    const int index = Mine().hand.GetCardIndex(card);
    if (index < 0) return;
    // The copy from the hand is stored, not the bare argument, so that the eaten mark comes along.
    selected_.Add(Mine().hand[index]);
    cardToDiscard_ = card;
}

void CPhomGame::UnselectCard(CCard card) {
    selected_.Remove(card);
    // With a three, a five and a nine selected in that order, unselecting the nine makes the five
    // the card to discard, while unselecting the three leaves the nine.
    cardToDiscard_ = selected_.GetLast();
}

void CPhomGame::UnselectAllCard() {
    selected_.Reset();
    cardToDiscard_.reset();
}

void CPhomGame::ArrangeCard() {
    if (!me) return;
    UnselectAllCard();
    using CPhomRule::RestOrder;
    CPhomRule::ArrangeCard(Mine().hand, suitsNext_ ? RestOrder::kBySuit : RestOrder::kByValue);
    suitsNext_ = !suitsNext_;
}

void CPhomGame::Suggest() {
    if (subStage_ != phom::SubStage::kLayDown || Mine().discards.Size() < phom::kDiscardsEach) return;
    // The melds come first because `SuggestSendCard` may drop the selection and fill it anew.
    SuggestDownGroup();
    SuggestSendCard();
    if (!selected_.IsEmpty()) CSound::PlaySound("sound/select_card.mp3");
    Table().ShowSelection();
}

void CPhomGame::SuggestDownGroup() {
    const CPhomCardSet& hand = Mine().hand;
    for (const CPhomCard& card : CPhomRule::AutoDownCard(hand)) {
        if (hand.GetCardIndex(card) >= phom::kHandSize) return;
        SelectCard(card);
    }
}

// Sending begins once there is nothing more to lay down.
void CPhomGame::SuggestSendCard() {
    const CPhomCardSet& hand = Mine().hand;
    if (Mine().laid.IsEmpty() || hand.Size() == phom::kHandSize) return;
    if (!CPhomRule::AutoDownCard(hand).IsEmpty()) return;

    Table().HideButtonDownCard();
    UnselectAllCard();
    for (const CGameClient& player : Players()) {
        const CPhomClient& receiver = clients_[player];
        // Somebody who still holds a full hand counts as not having laid down, and is passed over.
        if (receiver.hand.Size() >= phom::kHandSize) continue;
        // The hand isn't reduced between receivers, so a card may fit several of them.
        // `SelectCard` ignores one that is already selected.
        for (const CPhomCard& card : CPhomRule::GetSendCards(receiver.laid, hand)) SelectCard(card);
    }
}
