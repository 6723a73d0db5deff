// Ba Cây: a one-card draw picks the banker ("Chương"), and everybody else bets his three cards against the
// banker's. A player may also add to another's bet ("Ké cửa") or bet against him ("Cược biên").
//
// The values run from 1 for the ace to 13 for the king. Suit 2 is cơ and suit 3 is rô.
#pragma once

#include "rules/shared/card_list.h"

// A card keeps the server's values and suits; only the pictures exchange the two red suits.
using CBaCayCard = CCard;
using CBaCayCardSet = CCardSet;

namespace bacay {

inline constexpr int kHandSize = 3;
inline constexpr int kBestScore = 10;

// The last digit of the sum of the values, where 0 counts as 10.
int GetScore(const CBaCayCardSet& hand);

enum class SideBetKind { kContribution, kFrontier };  // ké cửa, cược biên

// How many whole table bets the amount is.
int GetMultiplier(double amount, double tableBet);

// What a player stands to pay at worst when the betting opens.
double GetOpeningCommitment(bool banker, int players, double tableBet);

struct Purse {
    bool CanAdd(double amount) const { return committed + amount <= gold; }

    double gold = 0;
    double committed = 0;
};

}  // namespace bacay
