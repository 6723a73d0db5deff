/*
 * Checks how a Liêng hand is classed and counted, and which move an armed toggle makes when the
 * turn comes. The points are the last digit of a sum in which the ace counts 1 and ten to king
 * count nothing, so three sevens make 21 and score 1.
 */
#include <gtest/gtest.h>

#include "rules/lieng/automatic_play.h"
#include "rules/lieng/hands.h"
#include "support/cards.h"

namespace lieng {
namespace {

TEST(LiengHands, AreToldByKindAndPoints) {
    using enum ChiType;
    const struct {
        const char* cards;
        ChiType type;
        int points;
    } cases[] = {
        {"7s 7c 7h", kSap, 1},    {"Ks Kc Kh", kSap, 0},    {"Ah Qs Kc", kLieng, 1},
        {"3s Ah 2c", kLieng, 6},  {"Js Qc Kh", kLieng, 0},  {"Js Qc Qh", kAnh, 0},
        {"Ks Ah 2c", kPoints, 3}, {"Js Qc Ah", kPoints, 1}, {"Ts 9c Kh", kPoints, 9},
        {"As Ac 8h", kPoints, 0}, {"Ts Kc Kh", kPoints, 0}, {"3s 4c Ah", kPoints, 8},
        {"7s 7c", kPoints, 4},
    };
    // The kinds exclude each other by rank: three kings are kSap and J Q K is kLieng, although
    // both consist of faces. K A 2 is no run, since the ace does not join both ends.
    for (const auto& [cards, type, points] : cases) {
        CCardSet hand = Cards(cards, ".23456789TJQKA");
        EXPECT_EQ(GetChiType(hand), type) << cards;
        EXPECT_EQ(GetPoints(hand), points) << cards;
    }
}

TEST(LiengAutomaticPlay, DependsOnTheToggleAndOnWhetherCheckingIsAllowed) {
    using enum BetCode;
    const struct {
        Toggle armed;
        std::optional<BetCode> mayCheck;
        std::optional<BetCode> mayNot;
    } cases[] = {
        {Toggle::kNone, {}, {}},       {Toggle::kFold, kFold, kFold},
        {Toggle::kCall, kCall, kCall}, {Toggle::kCallAny, kCall, kCall},
        {Toggle::kCheck, kCheck, {}},  {Toggle::kCheckOrFold, kCheck, kFold},
    };
    for (const auto& [armed, mayCheck, mayNot] : cases) {
        // Only kCheck can end without a move, when checking is not allowed; kCheckOrFold then
        // folds.
        EXPECT_EQ(GetArmedMove(armed, true), mayCheck) << static_cast<int>(armed);
        EXPECT_EQ(GetArmedMove(armed, false), mayNot) << static_cast<int>(armed);
    }
}

}  // namespace
}  // namespace lieng
