// Sâm: up to five players with ten cards each race to be rid of them, beating the last play with a higher one
// of the same shape. Suits never count, and a straight may begin with the ace or the two. Before play a
// player may "declare Sâm": he leads, and wagers that nobody will beat any of his plays.
//
// The server judges every play. These checks only let the client refuse a bad one at once.
#pragma once

#include "rules/shared/combinations.h"

// Sâm numbers its cards as Tiến Lên does.
using CSamCard = CCard;
using CSamCardSet = CCardSet;

namespace sam {

inline constexpr int kHandSize = 10;

enum class Combination {
    kNone = -1,
    kSingle = 1109,
    kPair = 1110,
    kTriple = 1111,
    kStraight = 1112,
    kFourOfAKind = 1114,
    kTwoFours = 1115,
};

enum class Verdict { kRefused = -1, kFreeLead = 516, kBeats = 1117 };

Combination CheckValidCard(const CSamCardSet& cards);
// Any cards make a free lead on an empty table, whether or not they are a combination.
Verdict CheckPutCard(const CSamCardSet& mine, const CSamCardSet& table);
// Whether both checks let the cards through.
bool IsLegalPlay(const CSamCardSet& mine, const CSamCardSet& table);

// The longest straight among cards in value order. One from the three up takes a two in front, and an ace
// before that.
CSamCardSet GetDoc(const CSamCardSet& sorted);

// Arranges the hand in fours, straights, triples, pairs and single cards.
void SortByColor(CSamCardSet& hand);

}  // namespace sam
