/*
 * Checks the hints of Tiến Lên by brute force. Two small hands are dealt from a seed, the subsets
 * of each that form a combination are listed, and the cards of the first hand's legal plays must
 * equal what GetSuggestList returns for each table. The other tests pin down single cases, among
 * them the order in which the hand is left.
 */
#include <bit>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "rules/tienlen/plays.h"
#include "rules/tienlen/suggestions.h"
#include "support/cards.h"

namespace tienlen {
namespace {

// Takes the hand by value, since GetSuggestList reorders the hand it is given. The set drops the
// order of the list, so that only membership is compared.
std::set<CCard> Suggested(CCardSet hand, const CCardSet& table) {
    const CCardSet list = GetSuggestList(hand, table);
    return {list.begin(), list.end()};
}

std::vector<CCardSet> EveryCombination(const CCardSet& hand) {
    std::vector<CCardSet> combinations;
    // Each bit of the mask picks one card: 5 is binary 101 and takes cards 0 and 2. Clearing the
    // lowest set bit steps to the next card. Eleven cards give 2047 masks, and the shift needs a
    // hand of fewer than 32.
    for (unsigned chosen = 1; chosen < 1U << hand.Size(); ++chosen) {
        CCardSet cards;
        for (unsigned rest = chosen; rest != 0; rest &= rest - 1) cards.Add(hand[std::countr_zero(rest)]);
        if (CheckValidCard(cards) != Combination::kNone) combinations.push_back(cards);
    }
    return combinations;
}

// Two hands from the top few values only, so that chops, runs of pairs and ties are common.
std::pair<CCardSet, CCardSet> DealTwoHands(int seed) {
    constexpr int kCards = 11;
    std::mt19937 random(seed);
    CCardSet deck;
    // Seed 0 starts at value 8 and seed 7 at value 1. Even the shortest deck, values 8 to 13, has
    // 24 cards, enough for two hands of 11.
    for (int value = 8 - seed % 8; value <= kValueTwo; ++value) {
        for (int suit = 0; suit < kSuitCount; ++suit) deck.Add({value, suit});
    }
    std::ranges::shuffle(deck, random);
    return {deck.Slice(0, kCards), deck.Slice(kCards, kCards)};
}

TEST(TienLenSuggestions, AreExactlyTheCardsOfTheWinningPlays) {
    for (int seed = 0; seed < 64; ++seed) {
        const auto [hand, otherHand] = DealTwoHands(seed);
        const std::vector<CCardSet> plays = EveryCombination(hand);
        for (const CCardSet& table : EveryCombination(otherHand)) {
            if (CheckValidCard(table) == Combination::kPairRun && table.Size() > 8) continue;  // gets no hint
            std::set<CCard> expected;
            for (const CCardSet& play : plays) {
                if (IsLegalPlay(play, table)) expected.insert(play.begin(), play.end());
            }
            ASSERT_EQ(Suggested(hand, table), expected)
                << "seed " << seed << ", table " << testing::PrintToString(table);
        }
    }
}

TEST(TienLenSuggestions, OnlyFourPairsAnswerFourTwos) {
    const CCardSet fourPairs = Cards("3s 3c 4s 4c 5s 5c 6s 6c");
    CCardSet hand = Cards("9s 9c 9d 9h");
    hand.AddSet(fourPairs);
    EXPECT_EQ(GetSuggestList(hand, Cards("2s 2c 2d 2h")), fourPairs);
}

TEST(TienLenSuggestions, PutTheHandBackInValueOrderWhateverLies) {
    const CCardSet grouped = Cards("Ks Kc 3s");
    const CCardSet inValueOrder = Cards("3s Ks Kc");
    const struct {
        CCardSet table;
        CCardSet suggested;
    } cases[] = {
        {{}, inValueOrder},
        {Cards("9h"), Cards("Ks Kc")},
        {Cards("9s 9h"), Cards("Ks Kc")},
    };
    for (const auto& [table, suggested] : cases) {
        CCardSet hand = grouped;
        EXPECT_EQ(GetSuggestList(hand, table), suggested) << testing::PrintToString(table);
        EXPECT_EQ(hand, inValueOrder) << testing::PrintToString(table);
    }
}

}  // namespace
}  // namespace tienlen
