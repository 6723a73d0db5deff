/*
 * Checks the number pad, the road of past results and the pager of Tài Xỉu. The road takes results
 * from newest to oldest but returns marks from oldest to newest, in columns five marks high.
 * Results of 11 or more form one side, lower ones the other.
 */
#include <climits>

#include <gmock/gmock.h>

#include "games/taixiu/rules.h"

namespace taixiu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TaiXiuRules, TheNumberPadTakesUpToNineDigits) {
    const struct {
        double amount;
        int key;
        double typed;
    } cases[] = {
        {0, 5, 5},
        {0, kKeyThousand, 0},
        {50, kKeyThousand, 50'000},
        {50'009, kKeyDelete, 5'000},
        {7, kKeyDelete, 0},
        {99'999'999, 9, 999'999'999},
        {100'000'000, 0, 100'000'000},
        {1'000'000, kKeyThousand, 1'000'000},
    };
    for (const auto& [amount, key, typed] : cases)
        EXPECT_EQ(PressKey(amount, key), typed) << amount << " " << key;
}

TEST(TaiXiuRules, ARunGoesDownTheRoadAndSpillsIntoTheNextColumn) {
    const std::vector<long long> newestFirst = {10, 16, 15, 14, 13, 12, 11};
    // The sixth result of the run, 16, no longer fits below the fifth and opens column 1. The
    // change of side to 10 then starts column 2.
    EXPECT_THAT(LayRoad(newestFirst),
                ElementsAre(RoadMark{11, 0, 0}, RoadMark{12, 0, 1}, RoadMark{13, 0, 2}, RoadMark{14, 0, 3},
                            RoadMark{15, 0, 4}, RoadMark{16, 1, 0}, RoadMark{10, 2, 0}));
    EXPECT_THAT(LayRoad({}), IsEmpty());
}

TEST(TaiXiuRules, ALongRoadKeepsItsNewestColumns) {
    std::vector<long long> alternating(30);
    // The sides alternate and the numbers carry the age, so each result gets a column and the
    // marks show which ones survived.
    for (int age = 0; age < 30; ++age) alternating[age] = age % 2 == 0 ? 100 + age : -age;
    const std::vector<RoadMark> marks = LayRoad(alternating);
    ASSERT_EQ(marks.size(), 25);
    // Thirty columns shrink to 25, so the ages 29 to 25 are gone and 124 moves to column 0.
    EXPECT_EQ(marks.front(), (RoadMark{124, 0, 0}));
    EXPECT_EQ(marks.back(), (RoadMark{100, 24, 0}));

    // Laid from the very oldest, 252 equal results would leave two in the last column and end in
    // row 1. Ending in row 4 requires a start that fills whole columns.
    EXPECT_EQ(LayRoad(std::vector<long long>(252, 11)).back(), (RoadMark{11, 24, 4}));
}

TEST(TaiXiuRules, ThePagerOffersThePagesAroundTheShownOne) {
    EXPECT_THAT(PagesAround(1, 1), IsEmpty());
    EXPECT_THAT(PagesAround(2, 2), ElementsAre(1, 2));
    EXPECT_THAT(PagesAround(1, 5), ElementsAre(1, 2, 3));
    EXPECT_THAT(PagesAround(3, 5), ElementsAre(2, 3, 4));
    EXPECT_THAT(PagesAround(5, 5), ElementsAre(3, 4, 5));
    // The shown page is brought into range first, and the window must be found without stepping
    // past INT_MAX.
    EXPECT_THAT(PagesAround(INT_MIN, INT_MAX), ElementsAre(1, 2, 3));
    EXPECT_THAT(PagesAround(INT_MAX, INT_MAX), ElementsAre(INT_MAX - 2, INT_MAX - 1, INT_MAX));
}

}  // namespace
}  // namespace taixiu
