// Mậu Binh: each player arranges 13 cards into three hands ("chi") of five, five and three cards, which the
// server compares chi by chi. A few deals win outright. The values run from 1 for the two to 13 for the ace.
#pragma once

#include "rules/shared/card_list.h"

using CBinhCard = CCard;
using CBinhCardSet = CCardSet;

namespace binh {

inline constexpr int kHandSize = 13;
inline constexpr int kValueTwo = 1;
inline constexpr int kValueAce = 13;

// An arrangement holds chi 1 in its slots 0 to 4, chi 2 in 5 to 9 and chi 3 in 10 to 12.
inline constexpr int kFirstChi = 1;
inline constexpr int kChiCount = 3;
inline constexpr int kLongChiSize = 5;
inline constexpr int kShortChiSize = 3;
constexpr int ChiOfSlot(int slot) {
    return slot / kLongChiSize + kFirstChi;
}

// As the server numbers them.
enum class SpecialWin {
    kNone = -1,
    kThreeFlushes = 0,       // 3 thùng
    kThreeStraights = 1,     // 3 sảnh
    kSixPairs = 2,           // 6 đôi
    kDragon = 3,             // sảnh rồng: from the two to the ace
    kTwelveOfAColour = 4,    // 12 cùng màu
    kThirteenOfAColour = 5,  // 13 cùng màu
};

// The best that a whole hand holds. The table declares none, and shows the code that the result gives.
SpecialWin GetSpecialWin(const CBinhCardSet& hand);

// By suit, then by value.
void SortByColor(CBinhCardSet& hand);

}  // namespace binh
