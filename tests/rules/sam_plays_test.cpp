/*
 * Checks how Sâm plays are named, compared and arranged. CheckValidCard() names a set of cards in
 * any order, CheckPutCard() judges one set against the table, and SortByColor() rearranges a hand
 * in place. Suits do not decide between equal values here, and the ace and the 2 may also stand
 * low in a straight.
 */
#include <gmock/gmock.h>

#include "rules/sam/plays.h"
#include "support/cards.h"

namespace sam {
namespace {

TEST(SamPlays, NamesEachCombination) {
    using enum Combination;
    const std::pair<const char*, Combination> kCases[] = {
        {"", kNone},
        {"2s", kSingle},
        {"7s 7h", kPair},
        {"7s 8s", kNone},
        {"2s 2c 2h", kTriple},
        {"5s 3c 4h", kStraight},
        {"Qs Kc Ah", kStraight},
        {"As 2c 3h", kStraight},
        {"2s 3c 4h", kStraight},
        {"As 2c 3h 4h 5d", kStraight},
        {"As 2c 4h", kNone},
        {"Js Qs Kc Ah 2d", kNone},
        {"3s 2c 2h", kNone},
        {"3s As Ac 2h", kNone},
        {"9s 9c 9d 9h", kFourOfAKind},
        {"3s 3c 4d 4h 5s 5c", kNone},
        {"4s 4c 4d 4h 9s 9c 9d 9h", kTwoFours},
        {"3s 4c 5d 6h 7s 8c 9d Th", kStraight},
    };
    // A straight may begin with A 2 or end with A, but may not run through: J Q K A 2 is nothing.
    // Pairs in a row are no combination either.
    for (const auto& [cards, kind] : kCases) EXPECT_EQ(CheckValidCard(Cards(cards)), kind) << cards;
}

TEST(SamPlays, JudgesAPlayAgainstTheTable) {
    using enum Verdict;
    const std::tuple<const char*, const char*, Verdict> kCases[] = {
        {"3s 9h", "", kFreeLead},
        {"", "", kRefused},
        {"2s", "Ah", kBeats},
        {"Kh", "Ks", kRefused},
        {"7d 7h", "7s 7c", kRefused},
        {"2s 2c", "As Ah", kBeats},
        {"8s 8c 8d", "3s 4s 5s", kRefused},
        {"7s 7c 7d 7h", "2s", kBeats},
        {"7s 7c 7d 7h", "As", kRefused},
        {"2s 2c 2d 2h", "As", kBeats},
        {"2s 2c 2d 2h", "Ks", kRefused},
        {"7s 7c 7d 7h", "2s 2c", kRefused},
        {"4s 4c 4d 4h 9s 9c 9d 9h", "2s 2c", kBeats},
        {"4s 4c 4d 4h 9s 9c 9d 9h", "2s", kRefused},
        {"2s 3c 4h", "As 2c 3h", kBeats},
        {"3s 4c 5h", "2s 3c 4h", kBeats},
        {"As 2c 3h", "2s 3c 4h", kRefused},
        {"As 2c 3h", "Ac 2d 3d", kRefused},
        {"2s 3c 4h", "3s 4c 5h", kRefused},
        {"Qs Kc Ah", "Js Qc Kh", kBeats},
        {"4s 5c 6h 7h", "3s 4c 5h", kRefused},
    };
    for (const auto& [mine, table, verdict] : kCases) {
        // An empty table gives kFreeLead even for 3s 9h, so the verdict does not vouch for the
        // combination; an empty play is refused. A 2 is low inside a straight, which is why 2 3 4
        // loses to 3 4 5 although a single 2 beats an ace.
        EXPECT_EQ(CheckPutCard(Cards(mine), Cards(table)), verdict) << mine << " on " << table;
    }
}

TEST(SamPlays, ArrangesAHandInGroups) {
    const std::pair<const char*, const char*> kCases[] = {
        {"5s 5c 5d 6s 7s", "5s 6s 7s 5c 5d"},
        {"3s 9s 9c 9d 9h Js Jc Ks Kc Kd", "9s 9c 9d 9h Ks Kc Kd Js Jc 3s"},
        {"3s 4s 5s 9h 2s 2c", "2s 3s 4s 5s 9h 2c"},
        {"3s 4s 5s Js Qs Ks As 2c", "As 2c 3s 4s 5s Js Qs Ks"},
        {"3s 4s 5s 8s 9s Ts Js Qs 2c", "8s 9s Ts Js Qs 2c 3s 4s 5s"},
        {"3s 4s 9s 9c 2c", "9s 9c 3s 4s 2c"},
        {"4s 4c 4d 4h 7s 7c 8s 9s", "4s 4c 4d 4h 7s 8s 9s 7c"},
    };
    for (const auto& [cards, arranged] : kCases) {
        CCardSet hand = Cards(cards);
        SortByColor(hand);
        // Fours come first, then straights before triples and pairs, and the longer straight is
        // taken first. With 3 4 5 J Q K A 2 the ace goes to A 2 3 4 5, five cards, and not to J Q
        // K A, four.
        EXPECT_EQ(hand, Cards(arranged)) << cards;
    }
}

}  // namespace
}  // namespace sam
