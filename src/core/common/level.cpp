/*
 * Turns experience into a level by binary search, and a level into its experience limit or title
 * by index. The position in the experience table is the level itself, so the table must stay
 * sorted and gain no entry in the middle without shifting the levels after it.
 */
#include "core/common/level.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kExpByLevel{
    0,         100,       210,       360,       550,       807,       1098,      1437,      1825,
    2264,      2756,      3165,      3635,      4175,      4795,      5507,      6325,      7264,
    8343,      9582,      11005,     12117,     13342,     14690,     16174,     17809,     19608,
    21589,     23771,     26173,     28818,     31730,     34937,     38467,     42354,     46634,
    51346,     56535,     62248,     68538,     75464,     87065,     100449,    115891,    133706,
    154260,    177974,    205333,    236898,    273316,    315332,    363806,    419733,    484257,
    558700,    644587,    743677,    858000,    989897,    1142070,   1317636,   1530294,   1777274,
    2064114,   2397249,   2784150,   3233494,   3755360,   4361451,   5065361,   5882878,   6832337,
    7935033,   9215696,   10703051,  12430455,  14436652,  16766635,  19472663,  22615427,  26265413,
    32216715,  39516483,  48470256,  59452803,  72923812,  89447126,  109714345, 134573777, 165065940,
    202467115, 248342770, 304613079, 373633298, 458292341, 562133704, 689503780, 845733780, 1037362880};

// The first two titles cover the levels up to 2 and up to 5, and each later one five more levels.
constexpr int kLastLevelOfFirstTitle = 2;
constexpr int kLevelsPerTitle = 5;
constexpr auto kTitles = std::to_array<std::string_view>({
    "Gà Con",   "Binh Nhì",    "Binh Nhất",   "Thiếu Úy",    "Trung Úy",  "Đại Úy",   "Thiếu Tá",
    "Trung Tá", "Đại Tá",      "Thiếu Tướng", "Trung Tướng", "Đại Tướng", "Lân Xanh", "Lân Đỏ",
    "Lân Bạc",  "Phượng Xanh", "Phượng Đỏ",   "Phượng Bạc",  "Rồng Xanh", "Rồng Đỏ",  "Rồng Bạc",
});

}  // namespace

// Finds the first limit that is not below the experience: 100 gives level 1, 101 and 210 give
// level 2. Zero or less would give 0 and is raised to 1, and anything above the last limit gives
// 99.
int CCommon::GetLevelByExp(int exp) {
    return std::max(1, static_cast<int>(std::ranges::lower_bound(kExpByLevel, exp) - kExpByLevel.begin()));
}

int CCommon::GetExpByLevel(int level) {
    // The last index is 98, so level 99 gets the same number as level 98.
    return kExpByLevel[std::clamp<int>(level, 0, kExpByLevel.size() - 1)];
}

std::string_view CCommon::GetLevelNameByLevel(int level) {
    if (level <= kLastLevelOfFirstTitle) return kTitles.front();
    // Level 3 gives 1 + 2 / 5 = 1 and level 6 gives 1 + 5 / 5 = 2. Level 99 reaches 20, the last
    // title, and higher levels stay there.
    return kTitles[std::min<int>(1 + (level - 1) / kLevelsPerTitle, kTitles.size() - 1)];
}
