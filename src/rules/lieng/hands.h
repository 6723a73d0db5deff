// Liêng is played with three cards each. Players bet in turn on who holds the best hand, and the last to stay
// in, or the best at the showdown, takes all. After a tie the pot stays and the cards are dealt again.
//
// Values run from 2 to 14, the ace.
#pragma once

#include "rules/shared/card_list.h"

using CLiengCard = CCard;
using CLiengCardSet = CCardSet;

namespace lieng {

inline constexpr int kHandSize = 3;
inline constexpr int kValueAce = 14;

// From the weakest to the strongest.
enum class ChiType {
    kPoints = 2,
    kAnh = 3,    // three court cards
    kLieng = 4,  // three in a row, from A-2-3 to Q-K-A
    kSap = 5,    // three of a kind
};

// Anything but three cards counts as points. Telling the kind puts the hand in value order, so that a hand
// that is turned up and told lies from its lowest card to its highest.
ChiType GetChiType(CCardSet& hand);
// The last digit of the sum, with an ace as 1 and a court card as 10.
int GetPoints(const CCardSet& hand);

}  // namespace lieng
