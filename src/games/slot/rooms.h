// The slot machine's rooms: three that play for Xu, and a trial room that moves no money.
#pragma once

#include <array>

namespace slot {

inline constexpr int kTrialRoom = 0;
inline constexpr int kRoomCount = 4;
// Those of rooms 1 to 3, fixed.
inline constexpr std::array<double, kRoomCount - 1> kTrialJackpots{500'000, 5'000'000, 50'000'000};

constexpr double LineBet(int room) {
    return std::array<double, kRoomCount>{10'000, 100, 1'000, 10'000}.at(room);
}

}  // namespace slot
