/*
 * Computes every place on the table from fixed seats and rows, without any state. Points given in
 * design coordinates are turned into offsets from the centre, and `Spacing` closes up the cards or
 * columns that would overrun their length. Seats must be 0 to 3, as they index the tables
 * directly.
 */
#include "tables/chan/layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::Vec2;

namespace chan {
namespace {

constexpr Vec2 kCentre = platform::kDesignSize.Center();
constexpr Vec2 kOwnHandRise{0, 10};
constexpr int kFanStep = 11;
constexpr int kColumnStep = 35;
constexpr int kMostGroups = 20;  // twice what a hand can make
constexpr float kDeclaredGroupsY = -219;

constexpr int kStockViewStep = 43;
constexpr int kStockViewWidth = 450;
constexpr float kStockViewY = -170;

// A row starts at a design point and runs right (1) or left (-1). It closes up to keep within its length.
struct Row {
    Vec2 start;
    int direction;
    int length;
};
// Long enough for 20 groups at full spacing: (700 - 35) / 19 is still 35.
constexpr int kUnbounded = kMostGroups * kColumnStep;
constexpr Row kFrontRows[] = {
    {{850, 106}, 1, 298}, {{935, 260}, -1, 324}, {{487, 455}, -1, 500}, {{201, 260}, 1, 324}};
constexpr Row kEatenRows[] = {{{23, 86}, 1, 298},
                              {{1113, 350}, -1, kUnbounded},
                              {{649, 455}, 1, kUnbounded},
                              {{23, 350}, 1, kUnbounded}};

int Spacing(int widest, int length, int count) {
    // One full step is kept free for the last item. Ten columns in a length of 298 get (298 - 35)
    // / 9 = 29 each, so the last starts at 261.
    return count < 2 ? widest : std::min(widest, (length - widest) / (count - 1));
}

Vec2 PlaceInRow(const Row& row, int index, int count) {
    const int offset = row.direction * index * Spacing(kColumnStep, row.length, count);
    return row.start - kCentre + Vec2{static_cast<float>(offset), 0};
}

// Groups are numbered by the server.
int Bounded(int group) {
    return std::clamp(group, 0, kMostGroups);
}

float CentredX(int index, int count, int step) {
    // Halving comes last and in floating point, so two columns 35 apart lie at -17.5 and 17.5.
    return static_cast<float>((2 * index + 1 - count) * step) / 2;
}

}  // namespace

Vec2 GetCardDistributePos(int seat) {
    return kSeats[seat] - kCentre;
}

Vec2 GetDistributePos(int seat) {
    return GetCardDistributePos(seat) + (seat == 0 ? kOwnHandRise : Vec2());
}

float GetFanAngle(int index, int count) {
    // The half is cut towards zero: four cards start at -16, not -16.5, and lie at -16, -5, 6 and
    // 17.
    const int fanStart = -kFanStep * (count - 1) / 2;  // in whole degrees
    return static_cast<float>(fanStart + index * kFanStep);
}

Vec2 AlongFan(float degrees, float distance) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // The angle counts clockwise from straight up, hence the sine for x.
    return Vec2{std::sin(radians), std::cos(radians)} * distance;
}

Vec2 GetDownCardPos(int seat, int index, int count) {
    return PlaceInRow(kFrontRows[seat], index, count);
}

Vec2 GetGroupCardPos(int seat, int group, int groups) {
    // Groups count from 1, but places in a row from 0.
    return PlaceInRow(kEatenRows[seat], Bounded(group) - 1, Bounded(groups));
}

Vec2 GetDeclaredGroupPos(int group, int groups) {
    return {CentredX(Bounded(group) - 1, Bounded(groups), kColumnStep), kDeclaredGroupsY};
}

Vec2 GetStockViewPos(int index, int count) {
    return {CentredX(index, count, Spacing(kStockViewStep, kStockViewWidth, count)), kStockViewY};
}

}  // namespace chan
