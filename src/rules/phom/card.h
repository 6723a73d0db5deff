// A card of Phỏm. The values run from the ace, 1, to the king, 13, and are also the cards' points.
#pragma once

#include "rules/shared/card_list.h"

class CPacket;

struct CPhomCard : CCard {
    static constexpr int kNoGroup = -1;

    bool eaten = false;      // taken from the previous player's discards
    int groupId = kNoGroup;  // the number of the laid-down meld that holds it
};

using CPhomCardSet = CCardList<CPhomCard>;

// A player's cards.
struct CPhomClient {
    CPhomCardSet hand;
    CPhomCardSet discards;  // in the order of discarding
    CPhomCardSet laid;
};

namespace phom {

// The starter gets one more, and begins by discarding it.
inline constexpr int kHandSize = 9;
// With his fourth discard a player lays down.
inline constexpr int kDiscardsEach = 4;

int GetSum(const CPhomCardSet& cards);
CPhomCardSet GetEatenCards(const CPhomCardSet& cards);

// Laid-down cards in messages: a count, and then each card with its group.
CPhomCardSet ReadLaidCards(CPacket& packet);
CPacket& WriteLaidCards(CPacket& packet, const CPhomCardSet& cards);

}  // namespace phom
