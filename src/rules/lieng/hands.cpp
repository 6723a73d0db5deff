/*
 * Classifies a three-card hand and counts its points; sorting by value first lets the kind be told
 * from the lowest, middle and highest card.
 */
#include "rules/lieng/hands.h"

namespace lieng {
namespace {

constexpr int kValueTwo = 2;
constexpr int kValueTen = 10;
constexpr int kValueJack = 11;

int GetValueReal(CCard card) {
    return card.value == kValueAce ? 1 : std::min(card.value, kValueTen);
}

}  // namespace

ChiType GetChiType(CCardSet& hand) {
    if (hand.Size() != kHandSize) return ChiType::kPoints;
    hand.SortByValue();
    const int low = hand[0].value;
    const int middle = hand[1].value;
    const int high = hand[2].value;

    if (low == high) return ChiType::kSap;
    // A-2-3 is sorted as 2, 3, 14, hence the separate case for the ace.
    if (middle == low + 1 && (high == low + 2 || (low == kValueTwo && high == kValueAce)))
        return ChiType::kLieng;
    // J-Q-K has already returned as a straight, so this test must come after that one.
    if (low >= kValueJack && high < kValueAce) return ChiType::kAnh;
    return ChiType::kPoints;
}

int GetPoints(const CCardSet& hand) {
    int sum = 0;
    for (const CCard& card : hand) sum += GetValueReal(card);
    return sum % 10;
}

}  // namespace lieng
