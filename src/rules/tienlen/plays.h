// Tiến Lên Miền Nam: four players with thirteen cards each race to be rid of them. The leader of a trick
// lays any combination, and the others in turn beat it with a higher one of the same shape, or pass. Suits
// break ties. Fours of a kind and runs of pairs also "chop" twos and each other.
//
// The server judges every play. These checks only let the client refuse a bad one at once.
#pragma once

#include "rules/shared/combinations.h"

// Tiến Lên's cards are the shared ones: the three is 1, the ace 12 and the two 13.
using CTLMNCard = CCard;
using CTLMNCardSet = CCardSet;

namespace tienlen {

inline constexpr int kHandSize = 13;

enum class Combination {
    kNone = -1,
    kSingle = 510,
    kPair = 511,
    kTriple = 512,
    kStraight = 513,
    kPairRun = 514,  // đôi thông: three or more consecutive pairs
    kFourOfAKind = 515,
};

enum class Verdict { kRefused = -1, kFreeLead = 516, kBeats = 517 };

Combination CheckValidCard(const CCardSet& cards);
// Any cards make a free lead on an empty table, whether or not they are a combination.
Verdict CheckPutCard(const CCardSet& mine, const CCardSet& table);
// Whether both checks let the cards through.
bool IsLegalPlay(const CCardSet& mine, const CCardSet& table);

// The first run of three, and of four, consecutive pairs that one pass over cards in value order finds.
CCardSet Get3DoiThong(const CCardSet& sorted);
CCardSet Get4DoiThong(const CCardSet& sorted);

// Arranges the hand in groups, the strongest kind first and the single cards last.
void SortByColor(CCardSet& hand);

}  // namespace tienlen
