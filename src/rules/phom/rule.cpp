/*
 * Answers the questions of play by asking the meld search and comparing sizes. `AutoDownCard`
 * drops whatever lies in no meld, so a set that comes back whole can be laid down; the checks for
 * sending and for a lay-down rest on that. Group numbers start at 0 and tell a player's melds
 * apart: `SetGroupID` gives them out, and `CheckSendCard` uses them to find the meld that a card
 * extends. Nothing is stored here, and only `ArrangeCard` changes what the caller passes in.
 */
#include "rules/phom/rule.h"

#include "rules/phom/meld_search.h"

namespace CPhomRule {
namespace {

using Melds = std::vector<CPhomCardSet>;

constexpr int kShortestMeld = 3;
constexpr int kMostMelds = 3;

CPhomCardSet Join(const Melds& melds) {
    CPhomCardSet cards;
    for (const CPhomCardSet& meld : melds) cards.AddSet(meld);
    return cards;
}

bool LaysDownCompletely(const CPhomCardSet& cards) {
    return AutoDownCard(cards).Size() == cards.Size();
}

int NextGroupId(const CPhomCardSet& laid) {
    const auto holds = [&](int group) { return std::ranges::count(laid, group, &CPhomCard::groupId) > 0; };
    if (holds(1)) return 2;
    return holds(0) ? 1 : 0;
}

// The usual cut of a lay-down, which goes by its size. Of two melds the first takes all that fits it.
Melds CutBySize(const CPhomCardSet& cards) {
    const int size = cards.Size();
    if (size < 2 * kShortestMeld) return {cards};
    if (size >= kMostMelds * kShortestMeld) {
        return {cards.Slice(0, kShortestMeld), cards.Slice(kShortestMeld, kShortestMeld),
                cards.Slice(2 * kShortestMeld, size)};
    }
    // Four to seven of one suit and three kings make seven cards: the first meld grows from three
    // to four and stops there, because three must stay for the second.
    int first = kShortestMeld;
    while (size - first > kShortestMeld && LaysDownCompletely(cards.Slice(0, first + 1))) ++first;
    return {cards.Slice(0, first), cards.Slice(first, size)};
}

}  // namespace

CPhomCardSet AutoDownCard(const CPhomCardSet& cards) {
    return Join(phom::GetBestMelds(cards));
}

bool IsMeld(const CPhomCardSet& cards) {
    if (cards.Size() < kShortestMeld || phom::GetEatenCards(cards).Size() > 1) return false;
    const CPhomCardSet sorted = cards.SortedByValue();
    if (sorted[0].value == sorted.GetLast()->value) return true;
    for (int i = 1; i < sorted.Size(); ++i) {
        if (sorted[i].suit != sorted[0].suit || sorted[i].value != sorted[0].value + i) return false;
    }
    return true;
}

bool CheckPutCard(const CPhomCardSet& hand, CCard card) {
    const CPhomCardSet eaten = phom::GetEatenCards(hand);
    // This must come before the search. `GetAllSolution` is empty for a hand without melds, so a
    // hand with neither melds nor eaten cards would be refused every discard.
    if (eaten.IsEmpty()) return true;
    if (eaten.Contains(card)) return false;
    CPhomCardSet rest = hand;
    rest.Remove(card);
    return !phom::GetAllSolution(rest).empty();
}

std::optional<int> CheckSendCard(const CPhomCardSet& laid, const CPhomCard& card) {
    // Cards of any further group count as one more meld.
    std::array<CPhomCardSet, kMostMelds + 1> groups;
    for (const CPhomCard& each : AutoDownCard(laid)) {
        groups[each.groupId >= 0 && each.groupId < kMostMelds ? each.groupId : kMostMelds].Add(each);
    }
    for (CPhomCardSet& group : groups) {
        group.Add(card);
        // An empty group with the card alone is no meld, so it can't match. In a match the first
        // card is one laid before, and its group is the answer.
        if (LaysDownCompletely(group)) return group[0].groupId;
    }
    return std::nullopt;
}

CPhomCardSet GetSendCards(CPhomCardSet laid, CPhomCardSet hand) {
    CPhomCardSet sent;
    // With four to six laid, and an eight and a seven in hand, the eight fails, the seven fits,
    // and the second try at the eight succeeds. Each restart follows a removal, so the loop ends.
    for (int index = 0; index < hand.Size();) {
        const std::optional<int> group = CheckSendCard(laid, hand[index]);
        if (!group) {
            ++index;
            continue;
        }
        CPhomCard card = hand.Pick(index);
        card.groupId = *group;
        laid.Add(card);
        sent.Add(card);
        index = 0;  // a card that was passed over may fit now
    }
    return sent;
}

CPhomCardSet SetGroupID(const CPhomCardSet& cards, const CPhomCardSet& laid) {
    Melds melds = phom::GetBestMelds(cards);
    const CPhomCardSet ordered = Join(melds);
    if (ordered.Size() != cards.Size()) return {};
    // Four to seven of one suit, three nines and three jacks would be cut into 3, 3 and 4 cards,
    // with a seven and two nines in the second piece. That is no meld, so the melds of the search
    // stay.
    if (const Melds usual = CutBySize(ordered); std::ranges::all_of(usual, IsMeld)) melds = usual;

    int group = NextGroupId(laid);
    for (CPhomCardSet& meld : melds) {
        for (CPhomCard& card : meld) card.groupId = group;
        ++group;
    }
    return Join(melds);
}

void ArrangeCard(CPhomCardSet& hand, RestOrder order) {
    // This is copied before the hand is overwritten with its melds alone, or the loose cards would
    // be lost.
    CPhomCardSet rest = hand.SortedByValue();
    // A stable sort keeps the order by value within each suit.
    if (order == RestOrder::kBySuit) std::ranges::stable_sort(rest, {}, &CPhomCard::suit);
    hand = AutoDownCard(hand);
    rest.RemoveSet(hand);
    hand.AddSet(rest);
}

}  // namespace CPhomRule
