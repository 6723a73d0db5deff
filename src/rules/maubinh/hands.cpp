#include "rules/maubinh/hands.h"

#include <utility>

namespace binh {
namespace {

constexpr int kPairsToWin = 6;

// Takes out a card of each of `length` values from `lowest` up, where the ace is the value below the two.
// The cards are left as they were when one is lacking.
bool TakeRun(CCardSet& cards, int lowest, int length) {
    CCardSet rest = cards;
    for (int value = lowest; value < lowest + length; ++value) {
        const auto found = std::ranges::find(rest, value == kValueTwo - 1 ? kValueAce : value, &CCard::value);
        if (found == rest.end()) return false;
        rest.Remove(*found);
    }
    cards = rest;
    return true;
}

// The searches below take cards that are sorted by value.

bool TakeAceLowRun(CCardSet& cards, int length) {
    return TakeRun(cards, kValueTwo - 1, length);
}

bool TakeTopRun(CCardSet& cards, int length) {
    return TakeRun(cards, cards.GetLast()->value - length + 1, length) || TakeAceLowRun(cards, length);
}

bool TakeBottomRun(CCardSet& cards, int length) {
    return TakeRun(cards, cards[0].value, length);
}

using RunTaker = bool (*)(CCardSet& cards, int length);

bool SplitsIntoRuns(CCardSet cards, RunTaker takeFirst, RunTaker takeNext) {
    return takeFirst(cards, kLongChiSize) && takeNext(cards, kLongChiSize) && takeNext(cards, kShortChiSize);
}

// Only these three greedy splits count, so some hands that could be split go unnoticed.
bool HasThreeStraights(const CCardSet& sorted) {
    return SplitsIntoRuns(sorted, TakeTopRun, TakeTopRun) ||
           SplitsIntoRuns(sorted, TakeAceLowRun, TakeTopRun) ||
           SplitsIntoRuns(sorted, TakeBottomRun, TakeBottomRun);
}

// With the long flushes taken out, the three cards that are left are of one suit.
bool HasThreeFlushes(const CCardSet& hand) {
    int suitsLeft = 0;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        suitsLeft += std::ranges::count(hand, suit, &CCard::suit) % kLongChiSize != 0;
    }
    return suitsLeft == 1;
}

// Four of a kind are two pairs.
int CountPairs(const CCardSet& hand) {
    int pairs = 0;
    for (int value = kValueTwo; value <= kValueAce; ++value) pairs += hand.CountValue(value) / 2;
    return pairs;
}

int CountMajorColour(const CCardSet& hand) {
    const int red = hand.Where([](CCard card) { return card.suit >= kSuitRo; }).Size();
    return std::max(red, hand.Size() - red);
}

}  // namespace

SpecialWin GetSpecialWin(const CCardSet& hand) {
    if (hand.Size() != kHandSize) return SpecialWin::kNone;
    const int pairs = CountPairs(hand);
    if (pairs == 0) return SpecialWin::kDragon;
    if (CountMajorColour(hand) == kHandSize) return SpecialWin::kThirteenOfAColour;
    if (CountMajorColour(hand) == kHandSize - 1) return SpecialWin::kTwelveOfAColour;
    if (pairs == kPairsToWin) return SpecialWin::kSixPairs;
    if (HasThreeStraights(hand.SortedByValue())) return SpecialWin::kThreeStraights;
    return HasThreeFlushes(hand) ? SpecialWin::kThreeFlushes : SpecialWin::kNone;
}

void SortByColor(CCardSet& hand) {
    std::ranges::sort(hand, {}, [](CCard card) { return std::pair(card.suit, card.value); });
}

}  // namespace binh
