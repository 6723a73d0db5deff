/*
 * Pure functions behind the Tài Xỉu widgets: they turn a typed key, a list of past sums or a page
 * number into what is shown, and keep no state between calls.
 */
#include "games/taixiu/rules.h"

#include <algorithm>
#include <cmath>

namespace taixiu {

// With 12 typed, key 5 gives 125 and kKeyDelete gives 1.
double PressKey(double amount, int key) {
    constexpr double kLargest = 999'999'999;
    const double typed = key == kKeyDelete     ? std::floor(amount / 10)
                         : key == kKeyThousand ? amount * 1000
                                               : amount * 10 + key;
    return typed <= kLargest ? typed : amount;
}

std::vector<RoadMark> LayRoad(std::span<const long long> sumsNewestFirst) {
    // No more than 125 marks fit the grid, so only the newest 125 sums are laid.
    const auto sums =
        sumsNewestFirst.first(std::min<size_t>(sumsNewestFirst.size(), kRoadColumns * kRoadRows));
    std::vector<RoadMark> marks;
    for (auto sum = sums.rbegin(); sum != sums.rend(); ++sum) {
        RoadMark mark{.sum = *sum};
        if (!marks.empty()) {
            const RoadMark& last = marks.back();
            // A sixth result of one side in a row finds no row left and opens a new column at row
            // 0.
            const bool goesDown = IsTai(last.sum) == IsTai(*sum) && last.row + 1 < kRoadRows;
            mark.column = goesDown ? last.column : last.column + 1;
            mark.row = goesDown ? last.row + 1 : 0;
        }
        marks.push_back(mark);
    }

    // If the last mark is in column 26, all shift by 2, and columns 0 and 1 fall off the left.
    const int shift = marks.empty() ? 0 : std::max(marks.back().column + 1 - kRoadColumns, 0);
    for (RoadMark& mark : marks) mark.column -= shift;
    std::erase_if(marks, [](const RoadMark& mark) { return mark.column < 0; });
    return marks;
}

// Page 9 of 9 gives 7, 8, 9, and page 1 gives 1, 2, 3.
std::vector<int> PagesAround(int page, int pageCount) {
    if (pageCount < 2) return {};
    const int offered = std::min(pageCount, 3);
    const int first = std::min(std::max(page, 2) - 1, pageCount - offered + 1);
    std::vector<int> pages(offered);
    for (int step = 0; step < offered; ++step) pages[step] = first + step;
    return pages;
}

}  // namespace taixiu
