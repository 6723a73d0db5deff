#include "rules/tienlen/suggestions.h"

#include "rules/shared/combinations.h"

namespace tienlen {
namespace {

// Every combination is `length` consecutive values with `width` cards of each.
struct Shape {
    int width;
    int length;
};

constexpr Shape kCoc{1, 1};    // a single card
constexpr Shape kDoi{2, 1};    // a pair
constexpr Shape kBa{3, 1};     // a triple
constexpr Shape kTuQuy{4, 1};  // four of a kind
constexpr Shape k3Doi{2, 3};   // three consecutive pairs
constexpr Shape k4Doi{2, 4};   // four consecutive pairs

// Lower than every card: a chop wins whatever its own height.
constexpr CCard kAnyHeight;

// The cards that can make up the shape with `topValue` as its highest value and a card above `toBeat`.
CCardSet GetCandidates(const CCardSet& hand, Shape shape, int topValue, CCard toBeat) {
    const int lowValue = topValue - shape.length + 1;
    for (int value = lowValue; value <= topValue; ++value) {
        if (hand.CountValue(value) < shape.width) return {};
    }
    const auto wins = [&](CCard card) { return card.value == topValue && card > toBeat; };
    if (std::ranges::none_of(hand, wins)) return {};
    // A top card that does not win by itself is of use only as the partner of one that does.
    return hand.Where([&](CCard card) {
        if (card.value == topValue) return shape.width > 1 || wins(card);
        return card.value >= lowValue && card.value < topValue;
    });
}

CCardSet Suggest(const CCardSet& hand, Shape shape, CCard toBeat) {
    const int highestTop = shape.length == 1 ? kValueTwo : kValueAce;
    CCardSet useful;
    for (int top = shape.length; top <= highestTop; ++top)
        useful.AddSet(GetCandidates(hand, shape, top, toBeat));
    return hand.Where([&](CCard card) { return useful.Contains(card); });
}

// The cards that beat the table in its own shape, followed by those that chop it.
CCardSet SuggestAgainst(const CCardSet& hand, const CCardSet& table, Shape shape,
                        std::initializer_list<Shape> chops = {}) {
    CCardSet list = Suggest(hand, shape, *table.GetLast());
    for (const Shape chop : chops) list.AddSet(Suggest(hand, chop, kAnyHeight));
    return list;
}

}  // namespace

CCardSet GetSuggestList(CCardSet& hand, const CCardSet& table) {
    hand.SortByValue();
    if (table.IsEmpty()) return hand;
    const CCardSet lying = table.SortedByValue();
    const bool twos = lying[0].value == kValueTwo;
    if (lying.Size() >= kShortestStraight && lying[0].value != lying[1].value) {
        return SuggestAgainst(hand, lying, {.width = 1, .length = lying.Size()});
    }
    switch (lying.Size()) {
        case 1:
            return twos ? SuggestAgainst(hand, lying, kCoc, {k3Doi, kTuQuy, k4Doi})
                        : Suggest(hand, kCoc, lying[0]);
        case 2:
            return twos ? SuggestAgainst(hand, lying, kDoi, {kTuQuy, k4Doi})
                        : SuggestAgainst(hand, lying, kDoi);
        case 3: return SuggestAgainst(hand, lying, kBa);
        case 4: return SuggestAgainst(hand, lying, kTuQuy, {k4Doi});
        case 6: return SuggestAgainst(hand, lying, k3Doi, {kTuQuy, k4Doi});
        case 8: return SuggestAgainst(hand, lying, k4Doi);
        default: return hand;
    }
}

}  // namespace tienlen
