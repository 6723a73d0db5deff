/*
 * Checks how Tiến Lên plays are named, compared, found and arranged. The same short card texts
 * feed CheckValidCard(), CheckPutCard(), the two finders of pair runs and SortByColor(), which
 * changes the hand it is given. Throughout, the 2 is the highest card and belongs to no straight
 * or pair run.
 */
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
    // The cards may come in any order, as 5h 3s 4s shows. A pair run needs at least three pairs,
    // neighbouring in value and without a third card.
    for (const auto& [cards, kind] : cases) EXPECT_EQ(CheckValidCard(Cards(cards)), kind) << cards;
}

TEST(TienLenPlays, JudgesAPlayAgainstTheTable) {
    using enum Verdict;
    // The three bombs differ in reach: this one beats a single 2, the four sixes also a pair of 2s
    // and this run, and the four pairs even four 2s.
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
        // Between equal values the suit of the highest card decides: 9h 9s beats 9c 9d because
        // hearts are above diamonds. Straights must have the same length, and a run of five pairs
        // is refused on a 2 although four pairs beat it.
        EXPECT_EQ(CheckPutCard(Cards(mine), Cards(table)), verdict) << mine << " on " << table;
    }
}

// The finders make one pass, and a card that does not carry the run on starts it again by itself.
TEST(TienLenPlays, FindsTheFirstRunOfPairsInOnePass) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // hand, three pairs, four pairs
        {"3s 3c 4s 4c 5s 5c 6s 6c", "3s 3c 4s 4c 5s 5c", "3s 3c 4s 4c 5s 5c 6s 6c"},
        {"3s 4s 4c 5s 5c 6s 6c 9h", "4s 4c 5s 5c 6s 6c", ""},
        // A third card of a value ends the run, and so does a lone card.
        {"3s 3c 3d 4s 4c 5s 5c", "", ""},
        {"3s 3c 4s 5s 5c 6s 6c 6d 7s 7c", "", ""},
        {"3s 4s 4c 4d 5s 5c 6s 6c 7s 7c 8s 8c", "5s 5c 6s 6c 7s 7c", "5s 5c 6s 6c 7s 7c 8s 8c"},
        {"Ks Kc As Ac 2s 2c", "", ""},
    };
    for (const auto& [hand, three, four] : cases) {
        // In 3s 4s 4c 4d 5s 5c and so on, the third 4 throws away the pair before it and stands
        // alone, so the run begins again at 5s and gives 5 5 6 6 7 7.
        EXPECT_EQ(Get3DoiThong(Cards(hand)), Cards(three)) << hand;
        EXPECT_EQ(Get4DoiThong(Cards(hand)), Cards(four)) << hand;
    }
}

TEST(TienLenPlays, ArrangesTheHandInGroups) {
    const std::pair<const char*, const char*> cases[] = {
        {"2h 3s 5s 5c 7s 8c 9d Js Jc Jd Kh Ks 4d", "3s 4d 5s 7s 8c 9d Js Jc Jd Ks Kh 5c 2h"},
        {"3s 3c 4s 4c 5s 5c 9s 9c 9d 9h Js Qs Ks", "9s 9c 9d 9h 3s 3c 4s 4c 5s 5c Js Qs Ks"},
        {"3s 3c 4s 4c 5s 5c 9s 9c Ts Tc Js Jc 2s", "3s 3c 4s 4c 5s 5c 9s Ts Js 9c Tc Jc 2s"},
        {"3s 4s 5s 8s 9s Ts Js 2s 2c", "8s 9s Ts Js 3s 4s 5s 2s 2c"},
        {"3s 3c 3d 4s 4c 5s 5c 7s 8c 9d Js Qd Kh", "3s 4s 5s 3c 4c 5c 7s 8c 9d Js Qd Kh 3d"},
    };
    for (const auto& [dealt, arranged] : cases) {
        CCardSet hand = Cards(dealt);
        SortByColor(hand);
        // The groups come as fours, a pair run, straights with the longest first, triples, pairs
        // and lone cards. With two pair runs the second is split into straights: 9s Ts Js and 9c
        // Tc Jc. In the last hand a third 3 prevents the pair run, and the cards become two
        // straights with 3d left over.
        EXPECT_EQ(hand, Cards(arranged)) << dealt;
    }
}

}  // namespace
}  // namespace tienlen
