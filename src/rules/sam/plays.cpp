/*
 * Decides what shape a set of cards has and whether it may be played on the cards on the table.
 * CheckValidCard sorts a copy and names the shape, and CheckPutCard goes through Beats, which
 * compares plays of equal size by Strength and leaves unequal sizes to Chops. The helpers that
 * take `sorted` rely on value order, where the ace and the two come last even when they open a
 * straight. GetDoc and SortByColor use the same wrapping rule to arrange a hand. No state is kept
 * between calls.
 */
#include "rules/sam/plays.h"

namespace sam {
namespace {

bool Holds(const CCardSet& cards, int value) {
    return cards.CountValue(value) > 0;
}

// How many cards stand before the three in a straight: a two, and an ace before it.
int CountWrapped(const CCardSet& cards) {
    // An ace without a two counts as none, because it is then the top of a straight such as queen,
    // king, ace.
    if (!Holds(cards, kValueTwo)) return 0;
    return Holds(cards, kValueAce) ? 2 : 1;
}

bool IsStraight(const CCardSet& sorted) {
    if (sorted.Size() < kShortestStraight) return false;
    const int wrapped = CountWrapped(sorted);
    // The wrapped cards are cut off the end and the rest must be a run from the three. Ace, 2, 3,
    // 4 sorts as 1, 2, 12, 13, which leaves 1, 2 and passes; king, ace, 2 leaves 11 and fails.
    return IsRun(sorted.Slice(0, sorted.Size() - wrapped), 1) &&
           (wrapped == 0 || sorted[0].value == kValueThree);
}

bool IsTwoFours(const CCardSet& sorted) {
    // Each half must be four of one value, but the two values need not be neighbours.
    return sorted.Size() == 2 * kSuitCount && IsRun(sorted.Slice(0, kSuitCount), kSuitCount) &&
           IsRun(sorted.Slice(kSuitCount, kSuitCount), kSuitCount);
}

// Orders the plays of one kind and size. A straight from the ace is the lowest, and one from the two the
// next.
int Strength(const CCardSet& cards, Combination kind) {
    const int wrapped = kind == Combination::kStraight ? CountWrapped(cards) : 0;
    // Ace-2-3 gives -2, 2-3-4 gives -1 and 3-4-5 gives 3, the value of its five. The cards must
    // not be empty, which Beats ensures by ruling out kNone first.
    return wrapped > 0 ? -wrapped : std::ranges::max(cards).value;
}

bool Chops(const CCardSet& mine, const CCardSet& table) {
    const Combination kind = CheckValidCard(mine);
    if (kind == Combination::kTwoFours) return table.Size() == 2 && table.CountValue(kValueTwo) == 2;
    if (kind != Combination::kFourOfAKind || table.Size() != 1) return false;
    // Any four of a kind chops a single two, but only four twos chop a single ace.
    return Holds(table, kValueTwo) || (Holds(table, kValueAce) && Holds(mine, kValueTwo));
}

bool Beats(const CCardSet& mine, const CCardSet& table) {
    if (mine.Size() != table.Size()) return Chops(mine, table);
    const Combination kind = CheckValidCard(mine);
    // The comparison is strict, so an equal play does not beat the one on the table.
    return kind != Combination::kNone && kind == CheckValidCard(table) &&
           Strength(mine, kind) > Strength(table, kind);
}

CCardSet GetWrappedStraight(const CCardSet& sorted) {
    const CCardSet run = GetRunFrom(sorted, kValueThree, 1);
    // The run must have three cards without the two, so a wrapped straight has at least four.
    if (run.Size() < kShortestStraight || !Holds(sorted, kValueTwo)) return {};
    CCardSet straight;
    for (const int value : {kValueAce, kValueTwo}) {
        const auto first = std::ranges::find(sorted, value, &CCard::value);
        // A run that reaches the ace already holds it, and adding it again would use one card
        // twice.
        if (first != sorted.end() && !run.Contains(*first)) straight.Add(*first);
    }
    straight.AddSet(run);
    return straight;
}

}  // namespace

Combination CheckValidCard(const CCardSet& cards) {
    const CCardSet sorted = cards.SortedByValue();
    if (const auto kind = CheckOneValue<Combination>(sorted); kind != Combination::kNone) return kind;
    if (IsTwoFours(sorted)) return Combination::kTwoFours;
    return IsStraight(sorted) ? Combination::kStraight : Combination::kNone;
}

Verdict CheckPutCard(const CCardSet& mine, const CCardSet& table) {
    if (!mine.IsEmpty() && table.IsEmpty()) return Verdict::kFreeLead;
    return Beats(mine, table) ? Verdict::kBeats : Verdict::kRefused;
}

bool IsLegalPlay(const CCardSet& mine, const CCardSet& table) {
    // A free lead is granted without a look at the shape, so the shape is checked here as well.
    return CheckValidCard(mine) != Combination::kNone && CheckPutCard(mine, table) != Verdict::kRefused;
}

CCardSet GetDoc(const CCardSet& sorted) {
    const CCardSet plain = ::GetDoc(sorted);
    const CCardSet wrapped = GetWrappedStraight(sorted);
    // With 3, 4, 5, ace, 2 the plain straight has three cards and the wrapped one five. A tie goes
    // to the wrapped one.
    return wrapped.Size() >= plain.Size() ? wrapped : plain;
}

void SortByColor(CCardSet& hand) {
    constexpr GroupKind kGroups[] = {
        {.find = GetTuQuy}, {.find = GetDoc}, {.find = GetSap}, {.find = GetDoi}};
    hand = ArrangeInGroups(hand, kGroups);
}

}  // namespace sam
