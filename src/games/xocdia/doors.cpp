/*
 * Answers questions about the doors from two tables and a count of red faces. The tables are
 * indexed by Door, so their entries must follow the enum's order.
 */
#include "games/xocdia/doors.h"

#include <algorithm>
#include <numeric>

namespace xocdia {
namespace {

constexpr PerDoor<int> kWireCodes{5, 2, 3, 4, 1, 0};
constexpr PerDoor<int> kCoverFactors{1, 1, 13, 13, 2, 2};

}  // namespace

int WireCode(Door door) {
    return kWireCodes[door];
}

// Code 4 gives k4Do, and a code that no door has gives nullopt.
std::optional<Door> DoorOfCode(int code) {
    const auto found = std::ranges::find(kDoors, code, WireCode);
    return found == kDoors.end() ? std::nullopt : std::optional(*found);
}

bool Wins(Door door, const Coins& coins) {
    // Three red faces win for kLe and k3Do; two win for kChan alone.
    const auto red = std::ranges::count(coins, kFaceDo);
    switch (door) {
        case kChan: return red % 2 == 0;
        case kLe: return red % 2 == 1;
        case k4Xanh: return red == 0;
        case k4Do: return red == 4;
        case k3Xanh: return red == 1;
        case k3Do: return red == 3;
    }
    return false;
}

int CoverFactor(Door door) {
    return kCoverFactors[door];
}

// 100 on kChan and 10 on k4Do give 100 * 1 + 10 * 13 = 230.
double Cover(const Stakes& stakes) {
    return std::inner_product(stakes.begin(), stakes.end(), kCoverFactors.begin(), 0.0);
}

double Sum(const Stakes& stakes) {
    // Starting from 0.0 and not 0 keeps the sum in double.
    return std::accumulate(stakes.begin(), stakes.end(), 0.0);
}

}  // namespace xocdia
