/*
 * Turns a hand into one 64-bit set, finds the melds in it with bit operations, and turns the
 * winners back into cards. `GetAllSuit` tests triples against the set, `GetAllSolution` joins up
 * to three that share no card, and `GetBestMelds` extends each combination and compares the points
 * that remain. Nothing is kept between calls. The bits tell only value and suit, so the cards
 * returned are copied from the set passed in and carry its marks.
 */
#include "rules/phom/meld_search.h"

#include <bit>
#include <limits>

namespace phom {
namespace {

constexpr int kValueCount = 13;
constexpr CardBits kAces = 0b1111;
// Three suits of the four, and the ace, two and three of the lowest suit.
constexpr CardBits kAceTriples[] = {0b0111, 0b1011, 0b1101, 0b1110};
constexpr CardBits kLowestRun = 0b0001'0001'0001;

CardBits ToBits(const CPhomCardSet& cards) {
    CardBits bits = 0;
    for (const CPhomCard& card : cards) {
        // A five of suit 2 is bit 4 * 4 + 2 = 18, and `LowestCard` turns 18 back into 18 / 4 + 1 =
        // 5 and 18 % 4 = 2. The deck fills bits 0 to 51.
        if (!card.IsHidden()) bits |= CardBits{1} << (kSuitCount * (card.value - 1) + card.suit);
    }
    return bits;
}

CCard LowestCard(CardBits bits) {
    // The bits must not be zero: `countr_zero` would give 64, which is no card.
    const int id = std::countr_zero(bits);
    return {id / kSuitCount + 1, id % kSuitCount};
}

int CountPoints(CardBits bits) {
    int points = 0;
    for (; bits != 0; bits &= bits - 1) points += LowestCard(bits).value;
    return points;
}

// Appends the chosen cards of `from` by value and suit.
void AddCards(CPhomCardSet& to, CardBits chosen, const CPhomCardSet& from) {
    for (; chosen != 0; chosen &= chosen - 1) to.Add(from[from.GetCardIndex(LowestCard(chosen))]);
}

bool AreDisjoint(const CPhomSuit& one, const CPhomSuit& other) {
    return (one.cards & other.cards) == 0;
}

CardBits CardsOf(const CPhomSol& melds) {
    return melds[0].cards | melds[1].cards | melds[2].cards;
}

// The cards that would fit on the meld, along with its own.
CardBits ReachOf(const CPhomSuit& meld) {
    if (meld.cards == 0) return 0;
    // Each shift moves the run by one value, so four, five and six reach from three to seven. An
    // ace falls off the low end and a king moves above bit 51, where no card is, so a run can't go
    // from king to ace.
    if (meld.isRun) return (meld.cards << kSuitCount) | (meld.cards >> kSuitCount);
    return kAces << (kSuitCount * (LowestCard(meld.cards).value - 1));
}

// Moves all that extends the meld out of `rest`.
void AddCardsToSuit(CPhomSuit& meld, CardBits& rest) {
    // A run may need several passes: four to six with a seven and an eight in `rest` takes the
    // seven first, and only then is the eight in reach.
    while (const CardBits fitting = ReachOf(meld) & rest) {
        meld.cards |= fitting;
        rest &= ~fitting;
    }
}

// A card that fits both kinds does more in a run, where it may open the way for the next.
void MoveRunsFirst(CPhomSol& melds) {
    for (auto place = melds.begin(); place != melds.end(); ++place) {
        const auto run = std::ranges::find_if(place, melds.end(), &CPhomSuit::isRun);
        if (run != melds.end()) std::iter_swap(place, run);
    }
}

// A run ascends, while the fourth card of a value comes last.
CPhomCardSet ListCards(const CPhomSuit& meld, const CPhomCardSet& from) {
    const CardBits first = meld.isRun ? meld.cards : meld.core;
    CPhomCardSet listed;
    AddCards(listed, first, from);
    AddCards(listed, meld.cards & ~first, from);
    return listed;
}

}  // namespace

std::vector<CPhomSuit> GetAllSuit(const CPhomCardSet& cards) {
    const CardBits held = ToBits(cards);
    const CardBits eaten = ToBits(GetEatenCards(cards));
    std::vector<CPhomSuit> melds;
    const auto tryMeld = [&](CardBits triple, bool isRun) {
        if ((held & triple) == triple && std::popcount(triple & eaten) <= 1)
            melds.push_back({triple, triple, isRun});
    };
    for (int step = 0; step < kValueCount; ++step) {
        for (const CardBits triple : kAceTriples) tryMeld(triple << (kSuitCount * step), false);
    }
    // The last start is bit 43, the jack of the highest suit, whose run ends with the king.
    for (int lowest = 0; lowest < kSuitCount * (kValueCount - 2); ++lowest)
        tryMeld(kLowestRun << lowest, true);
    return melds;
}

std::vector<CPhomSol> GetAllSolution(const CPhomCardSet& cards) {
    const std::vector<CPhomSuit> melds = GetAllSuit(cards);
    const CardBits eaten = ToBits(GetEatenCards(cards));
    std::vector<CPhomSol> solutions;
    const auto trySolution = [&](const CPhomSol& solution) {
        if ((CardsOf(solution) & eaten) == eaten) solutions.push_back(solution);
    };
    for (auto first = melds.begin(); first != melds.end(); ++first) {
        // A pair covers all that either of its melds covers, so a single meld is tried only when
        // no later one is disjoint from it. Its pairs with earlier melds have been tried by then.
        bool alone = true;
        for (auto second = first + 1; second != melds.end(); ++second) {
            if (!AreDisjoint(*first, *second)) continue;
            alone = false;
            for (auto third = second + 1; third != melds.end(); ++third) {
                if (AreDisjoint(*first, *third) && AreDisjoint(*second, *third))
                    trySolution({*first, *second, *third});
            }
            trySolution({*first, *second});
        }
        if (alone) trySolution({*first});
    }
    return solutions;
}

std::vector<CPhomCardSet> GetBestMelds(const CPhomCardSet& cards) {
    const CardBits held = ToBits(cards);
    CPhomSol best;
    int fewestPoints = std::numeric_limits<int>::max();
    for (CPhomSol& solution : GetAllSolution(cards)) {
        MoveRunsFirst(solution);
        // Each combination already covers the eaten cards, so `rest` has none and extending a meld
        // can't give it a second one.
        CardBits rest = held & ~CardsOf(solution);
        for (CPhomSuit& meld : solution) AddCardsToSuit(meld, rest);
        // Only strictly fewer points replace the best, so the first of equal combinations stays.
        // If there is no combination, `best` keeps its three empty melds and the result is empty.
        if (const int points = CountPoints(rest); points < fewestPoints) {
            best = solution;
            fewestPoints = points;
        }
    }

    std::vector<CPhomCardSet> melds;
    for (const CPhomSuit& meld : best) {
        if (meld.cards != 0) melds.push_back(ListCards(meld, cards));
    }
    return melds;
}

}  // namespace phom
