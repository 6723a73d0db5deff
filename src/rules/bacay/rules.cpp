/*
 * Works out scores, bet multiples and opening commitments from its arguments alone.
 */
#include "rules/bacay/rules.h"

#include "core/common/common.h"

namespace bacay {
namespace {

// Against each opponent.
constexpr int kTableBetsAtRisk = 2;

}  // namespace

int GetScore(const CCardSet& hand) {
    int sum = 0;
    for (const CCard& card : hand) sum += card.value;
    return sum % kBestScore == 0 ? kBestScore : sum % kBestScore;
}

int GetMultiplier(double amount, double tableBet) {
    return tableBet > 0 ? CCommon::ToInt(amount / tableBet) : 0;
}

// With four players and a table bet of 1000, the banker commits 3 * 2 * 1000 = 6000 and anybody
// else 2000.
double GetOpeningCommitment(bool banker, int players, double tableBet) {
    return (banker ? players - 1 : 1) * kTableBetsAtRisk * tableBet;
}

}  // namespace bacay
