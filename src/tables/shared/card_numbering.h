// For the games that number their cards by what is printed on them.
#pragma once

#include "rules/shared/card.h"

// From 2 to 10, then jack, queen and king, with the ace as either 1 or 14, to the card pool's numbering.
constexpr CCard NaturalToPoolCard(CCard card) {
    constexpr int kRankCount = 13;
    return {card.value > 2 ? card.value - 2 : card.value - 2 + kRankCount, card.suit};
}
