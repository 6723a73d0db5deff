// Finding the melds of a Phỏm hand. A meld (phỏm) is three or more cards of one value, or three or more
// consecutive cards of one suit, the ace low. It holds at most one eaten card, and every eaten card must lie
// in a meld.
//
// The search combines melds of three cards, and then lets each take the cards that extend it. Its order
// decides between equally good results. Hidden cards play no part.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/phom/card.h"

// A set of cards, with one bit for each: by value, and within a value by suit.
using CardBits = std::uint64_t;

// One meld.
struct CPhomSuit {
    CardBits core = 0;   // the three cards that it began with
    CardBits cards = 0;  // those and what has extended them
    bool isRun = false;
};

// Melds that share no card. A hand has room for three, and those not needed are empty.
using CPhomSol = std::array<CPhomSuit, 3>;

namespace phom {

// Every meld of three cards: those of one value first, and then the runs, each from the lowest.
std::vector<CPhomSuit> GetAllSuit(const CPhomCardSet& cards);
// The combinations of those melds that cover every eaten card.
std::vector<CPhomSol> GetAllSolution(const CPhomCardSet& cards);
// The extended melds of the combination that leaves the fewest points, runs first. None without a
// combination.
std::vector<CPhomCardSet> GetBestMelds(const CPhomCardSet& cards);

}  // namespace phom
