#include <gtest/gtest.h>

#include "rules/tienlen/plays.h"
#include "support/cards.h"

namespace tienlen {
namespace {

TEST(TienLenPlays, NamesTheCombination) {
    using enum Combination;
    const std::pair<const char*, Combination> cases[] = {
        {"", kNone},
        {"2h", kSingle},
        {"2s 2h", kPair},
        {"3s 4s", kNone},
        {"9s 9c 9h", kTriple},
        {"2s 2c 2d 2h", kFourOfAKind},
        {"5h 3s 4s", kStraight},
        {"Qs Kd As", kStraight},
        {"Kd As 2s", kNone},
        {"3s 4s 4c 5h", kNone},
        {"3s 3c 4s 4c", kNone},
        {"3s 3c 4s 4c 5s 5c", kPairRun},
        {"3s 3c 4s 4c 6s 6c", kNone},
        {"3s 3c 3d 4s 4c 4d", kNone},
        {"Ks Kc As Ac 2s 2c", kNone},
    };
    for (const auto& [cards, kind] : cases) EXPECT_EQ(CheckValidCard(Cards(cards)), kind) << cards;
}

TEST(TienLenPlays, JudgesAPlayAgainstTheTable) {
    using enum Verdict;
    constexpr const char* kThreePairs = "3s 3c 4s 4c 5s 5c";
    constexpr const char* kFourPairs = "7s 7c 8s 8c 9s 9c Ts Tc";
    constexpr const char* kFourSixes = "6s 6c 6d 6h";
    const std::tuple<const char*, const char*, Verdict> cases[] = {
        {"3s 9h", "", kFreeLead},
        {"", "", kRefused},
        {"2h", "2s", kBeats},
        {"2s", "2h", kRefused},
        {"9h 9s", "9c 9d", kBeats},
        {"9s 9d", "9c 9h", kRefused},
        {"Ks Kc Kd", "3s 4s 5s", kRefused},
        {"4s 5s 6s 7s", "3c 4c 5c", kRefused},
        {kThreePairs, "2h", kBeats},
        {kThreePairs, "Ah", kRefused},
        {kThreePairs, "2s 2h", kRefused},
        {kFourSixes, "2s 2h", kBeats},
        {kFourSixes, "As Ah", kRefused},
        {kFourSixes, "2s 2c 2h", kRefused},
        {kFourSixes, kThreePairs, kBeats},
        {kFourSixes, kFourPairs, kRefused},
        {kFourPairs, "2s", kBeats},
        {kFourPairs, kThreePairs, kBeats},
        {kFourPairs, "2s 2c 2d 2h", kBeats},
        {"7s 7c 8s 8c 9s 9c Ts Tc Js Jc", "2s", kRefused},
    };
    for (const auto& [mine, table, verdict] : cases) {
        EXPECT_EQ(CheckPutCard(Cards(mine), Cards(table)), verdict) << mine << " on " << table;
    }
}

TEST(TienLenPlays, FindsTheLowestRunOfPairsAmongLoneCardsAndTriples) {
    const CCardSet hand = Cards("3s 3c 4s 5s 5c 6s 6c 6d 7s 7c");
    EXPECT_EQ(Get3DoiThong(hand), Cards("5s 5c 6s 6c 7s 7c"));
    EXPECT_EQ(Get4DoiThong(hand), Cards(""));
    EXPECT_EQ(Get4DoiThong(Cards("3s 4s 4c 4d 5s 5c 6s 6c 7s 7c 8s 8c")), Cards("4s 4c 5s 5c 6s 6c 7s 7c"));
    EXPECT_EQ(Get3DoiThong(Cards("Ks Kc As Ac 2s 2c")), Cards(""));
}

TEST(TienLenPlays, ArrangesTheHandInGroups) {
    const std::pair<const char*, const char*> cases[] = {
        {"2h 3s 5s 5c 7s 8c 9d Js Jc Jd Kh Ks 4d", "3s 4d 5s 7s 8c 9d Js Jc Jd Ks Kh 5c 2h"},
        {"3s 3c 4s 4c 5s 5c 9s 9c 9d 9h Js Qs Ks", "9s 9c 9d 9h 3s 3c 4s 4c 5s 5c Js Qs Ks"},
        {"3s 3c 4s 4c 5s 5c 9s 9c Ts Tc Js Jc 2s", "3s 3c 4s 4c 5s 5c 9s Ts Js 9c Tc Jc 2s"},
        {"3s 4s 5s 8s 9s Ts Js 2s 2c", "8s 9s Ts Js 3s 4s 5s 2s 2c"},
    };
    for (const auto& [dealt, arranged] : cases) {
        CCardSet hand = Cards(dealt);
        SortByColor(hand);
        EXPECT_EQ(hand, Cards(arranged)) << dealt;
    }
}

}  // namespace
}  // namespace tienlen
