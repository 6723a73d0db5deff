/*
 * Checks the helpers that turn amounts, server times, versions and user names into what the game
 * shows or compares, and the tables that turn experience into a level and a level into a title.
 * The helpers keep no state between calls, so each test runs a table of inputs and expected
 * results through one or two of them.
 */
#include "core/common/common.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/common/level.h"

namespace {

using namespace CCommon;

TEST(Common, GroupsTheDigitsOfWholeXu) {
    // Fractions are cut off, not rounded. NAN counts as zero, and infinity is held at 2 to the
    // power of 53, up to which a double can hold every whole number.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {12.9, "12"},
        {999, "999"},
        {100'000, "100.000"},
        {1'234'567, "1.234.567"},
        {-123'456, "-123.456"},
        {5'000'000'000'001, "5.000.000.000.001"},
        {NAN, "0"},
        {INFINITY, "9.007.199.254.740.992"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(GoldFormat(amount), text);
}

TEST(Common, SignsAChangeOfMoney) {
    const std::pair<double, const char*> cases[] = {{1500, "+1.500"}, {-1'234'567, "-1.234.567"}};
    for (const auto& [change, text] : cases) EXPECT_EQ(GoldChangeFormat(change), text);
}

TEST(Common, TurnsServerTimesAroundAndLeavesOtherTextsAlone) {
    // Month and day swap places and the hour goes to 24 hours: 3 PM is 15, 12 PM stays 12 and 12
    // AM becomes 0. A text without seconds does not fit the pattern and comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"7/25/2016 3:05:09 PM", "25/7/2016 15:05:09"},
        {"7/25/2016 9:05:09 AM", "25/7/2016 9:05:09"},
        {"7/25/2016 12:30:00 PM", "25/7/2016 12:30:00"},
        {"7/25/2016 12:30:00 AM", "25/7/2016 0:30:00"},
        {"7/25/2016 3:05 PM", "7/25/2016 3:05 PM"},
        {"1990", "1990"},
        {"", ""},
    };
    for (const auto& [server, shown] : cases) EXPECT_EQ(TimeFormat(server), shown);
}

TEST(Common, MakesVersionsComparable) {
    // Each further part multiplies the value by 100 before it is added, so "1.2.3" gives (1 * 100
    // + 2) * 100 + 3 = 10203. A result too large for an int stops at its maximum.
    const std::pair<const char*, int> cases[] = {{"0.6", 6}, {"1.2", 102}, {"1.2.3", 10203},
                                                 {"2", 2},   {"", 0},      {"9.9.9.9.9.9.9.9.9", 2147483647}};
    for (const auto& [text, value] : cases) EXPECT_EQ(GetVersionValue(text), value) << text;
}

TEST(Common, FallsBackOnTheUserNameBeforeItsAtSign) {
    EXPECT_EQ(GetDisplayName("Lan", "lan@fb"), "Lan");
    EXPECT_EQ(GetDisplayName("", "lan@fb"), "lan");
    EXPECT_EQ(GetDisplayName("", "lan"), "lan");
}

TEST(Level, AThresholdStillBelongsToTheLevelBelowIt) {
    const std::pair<int, int> cases[] = {{-5, 1},  {0, 1},      {100, 1},         {101, 2},        {210, 2},
                                         {211, 3}, {75464, 40}, {1037362880, 98}, {1037362881, 99}};
    for (const auto& [exp, level] : cases) EXPECT_EQ(GetLevelByExp(exp), level) << exp;
    // The thresholds must rise strictly, or a level between two equal ones could never be reached.
    for (int level = 1; level <= 98; ++level) EXPECT_LT(GetExpByLevel(level - 1), GetExpByLevel(level));
}

TEST(Level, TitlesChangeAtTheirBounds) {
    // A title covers a band of levels, so the cases sit on the edges: 3 and 5 share one, and 6
    // starts the next.
    const std::pair<int, const char*> cases[] = {{2, "Gà Con"},    {3, "Binh Nhì"},   {5, "Binh Nhì"},
                                                 {6, "Binh Nhất"}, {55, "Đại Tướng"}, {95, "Rồng Đỏ"},
                                                 {96, "Rồng Bạc"}, {99, "Rồng Bạc"}};
    for (const auto& [level, title] : cases) EXPECT_EQ(GetLevelNameByLevel(level), title);
}

}  // namespace
