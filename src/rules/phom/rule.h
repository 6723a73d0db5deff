// Phỏm: up to four players with nine cards each collect melds. In turn each draws from the stock, or "eats"
// the previous player's discard into a meld, and then discards. At the end they lay their melds down and
// "send" cards to the melds of others. What is left counts against them, and whoever lays down everything
// wins: Ù.
//
// The server decides every outcome. These answers serve the client's checks and suggestions.
#pragma once

#include <optional>

#include "rules/phom/card.h"

namespace CPhomRule {

// The cards to lay down so that the fewest points are left, meld by meld.
CPhomCardSet AutoDownCard(const CPhomCardSet& cards);
// Whether the cards are a single meld.
bool IsMeld(const CPhomCardSet& cards);

// Whether the card may be discarded: every eaten card must stay, and keep a meld.
bool CheckPutCard(const CPhomCardSet& hand, CCard card);
// The group of the laid-down meld that the card extends, if there is one.
std::optional<int> CheckSendCard(const CPhomCardSet& laid, const CPhomCard& card);
// The cards of the hand that can be sent to those melds one after another, each with its group.
CPhomCardSet GetSendCards(CPhomCardSet laid, CPhomCardSet hand);
// The cards as a lay-down, meld by meld, with groups that go on from the melds laid before. None unless every
// card lies in a meld.
CPhomCardSet SetGroupID(const CPhomCardSet& cards, const CPhomCardSet& laid);

enum class RestOrder { kByValue, kBySuit };
// Puts the melds first, and then the rest.
void ArrangeCard(CPhomCardSet& hand, RestOrder order);

}  // namespace CPhomRule
