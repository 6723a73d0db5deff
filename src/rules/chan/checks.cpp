/*
 * Decides whether a chair may win, chíu or eat, by counting the chắn and cạ in its hand and eaten
 * row. It changes nothing in the player. The win check and the ban on changing the wait share one
 * pair count, and the rules about waiting look at the card that sorting leaves last.
 */
#include "rules/chan/checks.h"

namespace chan {
namespace {

constexpr int kPairsToWin = 10;
constexpr int kChanToWin = 6;

struct Pairs {
    void Count(const CChanCard& first, const CChanCard& second) {
        if (first.value == second.value) ++(first.suit == second.suit ? chan : ca);
    }
    // Whether `missing` more chắn would be enough.
    bool Win(int missing = 0) const {
        // A missing chắn adds to both totals: five chắn and four cạ fail as they stand, but pass
        // with one missing, as 6 and 10.
        return chan + missing >= kChanToWin && chan + ca + missing >= kPairsToWin;
    }

    int chan = 0;
    int ca = 0;
};

// The eaten row is read two by two, so a chíu group of four counts as two chắn. The hand is sorted
// first, then walked by two after a pair and by one after a lone card. A three of one value
// therefore gives one cạ and a card left over.
Pairs CountPairs(const CChanClient& player, const std::optional<CChanCard>& extra) {
    Pairs pairs;
    for (int i = 0; i + 1 < player.eatenRow.Size(); i += 2)
        pairs.Count(player.eatenRow[i], player.eatenRow[i + 1]);

    CChanCardSet hand = player.hand;
    if (extra) hand.Add(*extra);
    hand = Sort(hand);
    for (int i = 0; i + 1 < hand.Size(); i += hand[i].value == hand[i + 1].value ? 2 : 1) {
        pairs.Count(hand[i], hand[i + 1]);
    }
    return pairs;
}

}  // namespace

WinCheck CheckCardU(const CChanClient& player, const std::optional<CChanCard>& card) {
    // A discard can only be won on by chíu.
    if (card && card->origin == CChanCard::Origin::kDiscarded && !CheckCanChiu(player, *card))
        return WinCheck::kNo;
    const Pairs pairs = CountPairs(player, card);
    if (!pairs.Win()) return WinCheck::kNo;
    const bool onChiChi = card && card->IsSameKind({kValueChiChi, 0});
    // The winning card is already counted: on Chi Chi, six chắn are a full win and seven are not.
    return onChiChi && pairs.chan != kChanToWin ? WinCheck::kWideChiChi : WinCheck::kYes;
}

WinCheck CheckCanU(const CChanClient& player, const CChanCardSet& liveCards) {
    WinCheck best = WinCheck::kNo;
    // Taking the maximum relies on the order of WinCheck, from kNo up to kYes.
    for (const CChanCard& card : liveCards) best = std::max(best, CheckCardU(player, card));
    return best;
}

bool CheckUWrong(const CChanClient& player) {
    const std::optional<CChanCard> waiting = GetCardAlone(player);
    const CChanCardSet& eaten = player.eatenRow;
    // With an empty hand there is no waiting card, so the loop does not start.
    for (int i = 0; waiting && i + 1 < eaten.Size(); i += 2) {
        if (eaten[i].value == waiting->value && eaten[i].suit != eaten[i + 1].suit) return true;
    }
    return false;
}

bool CheckCanChiu(const CChanClient& player, const CCard& tableCard) {
    return CountKind(player.hand, tableCard) == kCopies - 1;
}

bool CheckAnCaDoiCho(const CChanClient& player, const CChanCard& tableCard, const CChanCard& ownCard) {
    // Eating the same kind makes a chắn, which this rule allows. The table card is left out of the
    // count, since the question is whether the hand was already waiting.
    if (tableCard.IsSameKind(ownCard) || !CountPairs(player, std::nullopt).Win(/*missing=*/1)) return false;
    const std::optional<CChanCard> waiting = GetCardAlone(player);
    return waiting && waiting->value == tableCard.value && waiting->suit != tableCard.suit;
}

std::optional<CChanCard> GetCardAlone(const CChanClient& player) {
    return SortGetCardAlone(player.hand).GetLast();
}

}  // namespace chan
