/*
 * Names the combination that a set of cards forms, decides whether one set beats another, and
 * finds the pair runs for arranging a hand. CheckValidCard is the base: Beats compares sets of
 * equal size by it, and GetChop ranks sets of unequal size through it. It sorts a copy, so these
 * checks take cards in any order, whereas the search for pair runs needs them sorted by value.
 */
#include "rules/tienlen/plays.h"

namespace tienlen {
namespace {

constexpr int kThreePairs = 6;
constexpr int kFourPairs = 8;

// The ladder of chopping, from the lowest rung.
enum class Chop { kNone, kSingleTwo, kPairOfTwos, kThreePairRun, kFourOfAKind, kFourPairRun };

Chop GetChop(const CCardSet& cards) {
    switch (CheckValidCard(cards)) {
        case Combination::kSingle: return cards[0].value == kValueTwo ? Chop::kSingleTwo : Chop::kNone;
        case Combination::kPair: return cards[0].value == kValueTwo ? Chop::kPairOfTwos : Chop::kNone;
        case Combination::kFourOfAKind: return Chop::kFourOfAKind;
        case Combination::kPairRun:
            if (cards.Size() == kThreePairs) return Chop::kThreePairRun;
            // Five pairs, being ten cards, are a valid pair run but have no rung, so they neither
            // chop nor get chopped.
            return cards.Size() == kFourPairs ? Chop::kFourPairRun : Chop::kNone;
        default: return Chop::kNone;
    }
}

// Relies on the order of Chop. A four of a kind beats a single two, a pair of twos and three
// pairs; four pairs beat all of those and a four of a kind as well.
bool Chops(Chop mine, Chop table) {
    if (mine == Chop::kThreePairRun) return table == Chop::kSingleTwo;
    return mine >= Chop::kFourOfAKind && table != Chop::kNone && table < mine;
}

bool Beats(const CCardSet& mine, const CCardSet& table) {
    // Each rung has its own card count (1, 2, 6, 4 and 8), so sets of equal size never need the
    // chop test.
    if (mine.Size() != table.Size()) return Chops(GetChop(mine), GetChop(table));
    const Combination kind = CheckValidCard(mine);
    return kind != Combination::kNone && kind == CheckValidCard(table) &&
           std::ranges::max(mine) > std::ranges::max(table);
}

// One pass over the cards. A pair is only begun by a card whose neighbour matches it, and any card that does
// not carry the run on starts it again by itself, so a third card of a value, or a lone card, breaks a run.
CCardSet GetFirstPairRun(const CCardSet& sorted, int cardCount) {
    CCardSet run;
    for (int index = 0; index < sorted.Size(); ++index) {
        const CCard card = sorted[index];
        if (run.IsEmpty()) {
            if (index + 1 < sorted.Size() && sorted[index + 1].value == card.value) run.Add(card);
            continue;
        }
        // An odd count waits for a partner, an even one for the next value: 1 1 2 2 3 3 grows card
        // by card to six.
        const bool pairsUp = card.value == run.GetLast()->value && run.Size() % 2 == 1;
        const bool goesUp = card.value == run.GetLast()->value + 1 && run.Size() % 2 == 0;
        // The ace is 12 and the two 13, so without this test twos would carry a run on past the
        // aces.
        if (card.value != kValueTwo && (pairsUp || goesUp)) {
            run.Add(card);
        } else {
            run = {card};
        }
        if (run.Size() == cardCount) return run;
    }
    return {};
}

}  // namespace

Combination CheckValidCard(const CCardSet& cards) {
    const CCardSet sorted = cards.SortedByValue();
    if (const auto kind = CheckOneValue<Combination>(sorted); kind != Combination::kNone) return kind;
    const int size = sorted.Size();
    // The size is tested first, so that GetLast is not dereferenced on an empty set. As the
    // highest card is last, one look finds a two: 11 12 13 is no straight.
    if (size < kShortestStraight || sorted.GetLast()->value == kValueTwo) return Combination::kNone;
    if (IsRun(sorted, 1)) return Combination::kStraight;
    return size >= kThreePairs && IsRun(sorted, 2) ? Combination::kPairRun : Combination::kNone;
}

Verdict CheckPutCard(const CCardSet& mine, const CCardSet& table) {
    if (!mine.IsEmpty() && table.IsEmpty()) return Verdict::kFreeLead;
    return Beats(mine, table) ? Verdict::kBeats : Verdict::kRefused;
}

bool IsLegalPlay(const CCardSet& mine, const CCardSet& table) {
    return CheckValidCard(mine) != Combination::kNone && CheckPutCard(mine, table) != Verdict::kRefused;
}

CCardSet Get3DoiThong(const CCardSet& sorted) {
    return GetFirstPairRun(sorted, kThreePairs);
}

CCardSet Get4DoiThong(const CCardSet& sorted) {
    return GetFirstPairRun(sorted, kFourPairs);
}

void SortByColor(CCardSet& hand) {
    // Four pairs are looked for before three, because any run of four pairs also contains a run of
    // three.
    constexpr GroupKind kGroups[] = {
        {.find = Get4DoiThong}, {.find = GetTuQuy}, {.find = Get3DoiThong, .onlyOnce = true},
        {.find = GetDoc},       {.find = GetSap},   {.find = GetDoi},
    };
    hand = ArrangeInGroups(hand, kGroups);
}

}  // namespace tienlen
