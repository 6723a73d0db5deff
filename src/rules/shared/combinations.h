// The combinations that Tiến Lên and Sâm have in common. Both number the values from 1, the three, up to
// the ace and then the two, which is the highest card.
#pragma once

#include <span>

#include "rules/shared/card_list.h"

inline constexpr int kValueThree = 1;
inline constexpr int kValueAce = 12;
inline constexpr int kValueTwo = 13;

inline constexpr int kShortestStraight = 3;

// Whether cards in value order are consecutive values with `width` cards of each. A pair is a run of
// width 2 and length 1, a straight a run of width 1.
bool IsRun(const CCardSet& sorted, int width);

// The game's name for one to four cards of one value, and `kNone` for any other cards in value order.
template <typename Combination>
Combination CheckOneValue(const CCardSet& sorted) {
    constexpr Combination kBySize[] = {Combination::kSingle, Combination::kPair, Combination::kTriple,
                                       Combination::kFourOfAKind};
    const int size = sorted.Size();
    return size <= kSuitCount && IsRun(sorted, size) ? kBySize[size - 1] : Combination::kNone;
}

// A finder takes cards in value order and returns those of one combination, or none.
using CombinationFinder = CCardSet (*)(const CCardSet& sorted);

CCardSet GetDoi(const CCardSet& sorted);    // the lowest pair
CCardSet GetSap(const CCardSet& sorted);    // the lowest triple
CCardSet GetTuQuy(const CCardSet& sorted);  // the lowest four of a kind
// The longest straight, and of equals the lowest. Among fewer than four cards none is looked for.
CCardSet GetDoc(const CCardSet& sorted);

// The lowest `width` cards of each value from `firstValue` up, for as long as there are that many. A run
// never reaches the two.
CCardSet GetRunFrom(const CCardSet& sorted, int firstValue, int width);

struct GroupKind {
    CombinationFinder find;
    bool onlyOnce = false;
};

// Takes the groups of each kind in turn out of the hand. They come first, and then the rest by value.
CCardSet ArrangeInGroups(const CCardSet& hand, std::span<const GroupKind> kinds);
