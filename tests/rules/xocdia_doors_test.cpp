/*
 * Throws four coins with zero to four red faces, written as 1, and collects the winning doors.
 */
#include <gmock/gmock.h>

#include "games/xocdia/doors.h"

namespace {

using namespace xocdia;

TEST(XocDiaDoors, TheRedFacesDecideWhichDoorsWin) {
    const std::pair<Coins, std::vector<Door>> cases[] = {
        {{0, 0, 0, 0}, {kChan, k4Xanh}}, {{0, 0, 1, 0}, {kLe, k3Xanh}}, {{1, 0, 0, 1}, {kChan}},
        {{1, 1, 0, 1}, {kLe, k3Do}},     {{1, 1, 1, 1}, {kChan, k4Do}},
    };
    // Winners come in the order of kDoors, so the expected lists must keep it too.
    for (const auto& [coins, expected] : cases) {
        std::vector<Door> winners;
        for (const Door door : kDoors) {
            if (Wins(door, coins)) winners.push_back(door);
        }
        EXPECT_EQ(winners, expected);
    }
}

}  // namespace
