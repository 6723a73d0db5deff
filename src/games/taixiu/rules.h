// Tài Xỉu, "big or small": the server rolls three dice round after round, and everybody may bet on Tài, a sum
// of 11 or more, or on Xỉu, a sum of 10 or less.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace taixiu {

// The server may also announce stages that have no name here.
enum class Stage { kWaiting = 0, kShaking = 3, kBetting = 4, kResult = 5 };
enum class Side { kNone = -1, kXiu = 0, kTai = 1 };

inline constexpr double kMinimumBet = 100;
inline constexpr int kDieFaces = 6;

using Dice = std::array<int, 3>;

constexpr bool IsFace(int die) {
    return die >= 1 && die <= kDieFaces;
}
constexpr long long Sum(const Dice& dice) {
    return 0LL + dice[0] + dice[1] + dice[2];
}
constexpr bool IsTai(long long sum) {
    return sum > 10;
}

// The number pad has the digits and these two keys.
inline constexpr int kKeyThousand = 10;
inline constexpr int kKeyDelete = -1;

// The amount after the key. One that would have more than nine digits stays as it was.
double PressKey(double amount, int key);

// The "road" (cầu) is a grid of results: a run of one side goes down a column, and a change starts the next.
inline constexpr int kRoadColumns = 25;
inline constexpr int kRoadRows = 5;

struct RoadMark {
    long long sum = 0;
    int column = 0;
    int row = 0;

    bool operator==(const RoadMark&) const = default;
};

// The marks of the road's last columns, oldest first.
std::vector<RoadMark> LayRoad(std::span<const long long> sumsNewestFirst);

// The up to three page numbers that a pager offers around `page`. None when there is only one page.
std::vector<int> PagesAround(int page, int pageCount);

}  // namespace taixiu
