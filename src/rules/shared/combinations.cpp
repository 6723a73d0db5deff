/*
 * Finds runs and groups of equal value in cards sorted by value, and arranges a hand with them.
 * The finders return copies and leave their input alone; ArrangeInGroups calls them repeatedly on
 * a shrinking remainder.
 */
#include "rules/shared/combinations.h"

namespace {

constexpr int kFewestCardsForStraightSearch = 4;

CCardSet GetLowestOfOneValue(const CCardSet& sorted, int count) {
    for (int first = 0; first + count <= sorted.Size(); ++first) {
        // In value order, equal ends mean that all cards between them are equal too.
        if (sorted[first].value == sorted[first + count - 1].value) return sorted.Slice(first, count);
    }
    return {};
}

}  // namespace

bool IsRun(const CCardSet& sorted, int width) {
    // The empty test must come first, because CheckOneValue passes the size as the width and 0
    // would be a division by zero.
    if (sorted.IsEmpty() || sorted.Size() % width != 0) return false;
    for (int i = 0; i < sorted.Size(); ++i) {
        // With width 2, `i / width` runs 0, 0, 1, 1, so 3, 3, 4, 4 passes.
        if (sorted[i].value != sorted[0].value + i / width) return false;
    }
    return true;
}

CCardSet GetDoi(const CCardSet& sorted) {
    return GetLowestOfOneValue(sorted, 2);
}

CCardSet GetSap(const CCardSet& sorted) {
    return GetLowestOfOneValue(sorted, 3);
}

CCardSet GetTuQuy(const CCardSet& sorted) {
    return GetLowestOfOneValue(sorted, 4);
}

CCardSet GetDoc(const CCardSet& sorted) {
    if (sorted.Size() < kFewestCardsForStraightSearch) return {};
    CCardSet longest;
    for (const CCard& first : sorted) {
        const CCardSet straight = GetRunFrom(sorted, first.value, 1);
        // Only a longer straight replaces the one found, so the lowest of equals stays.
        if (straight.Size() >= kShortestStraight && straight.Size() > longest.Size()) longest = straight;
    }
    return longest;
}

CCardSet GetRunFrom(const CCardSet& sorted, int firstValue, int width) {
    CCardSet run;
    for (int value = firstValue; value <= kValueAce && sorted.CountValue(value) >= width; ++value) {
        run.AddSet(sorted.Where([value](CCard card) { return card.value == value; }).Slice(0, width));
    }
    return run;
}

CCardSet ArrangeInGroups(const CCardSet& hand, std::span<const GroupKind> kinds) {
    CCardSet arranged;
    CCardSet rest = hand.SortedByValue();
    for (const GroupKind& kind : kinds) {
        // The loop ends because each group leaves `rest`. A finder must therefore return only
        // cards that it was given.
        for (CCardSet group = kind.find(rest); !group.IsEmpty(); group = kind.find(rest)) {
            arranged.AddSet(group);
            rest.RemoveSet(group);
            if (kind.onlyOnce) break;
        }
    }
    arranged.AddSet(rest);
    return arranged;
}
