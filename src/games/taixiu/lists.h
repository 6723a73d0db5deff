// The two list pages of Tài Xỉu: the biggest winners, and the player's own bets.
#pragma once

#include <vector>

#include "games/shared/page.h"
#include "games/taixiu/records.h"

class CGrTaiXiuLists {
public:
    CGrTaiXiuLists(platform::Node& window, platform::Node& panel);
    CGrTaiXiuLists(const CGrTaiXiuLists&) = delete;
    CGrTaiXiuLists& operator=(const CGrTaiXiuLists&) = delete;

    void UpdateTop(const std::vector<taixiu::TopRow>& winners);
    void UpdateLichSu(const std::vector<taixiu::HistoryRow>& bets);
    void HideTop() { top_.Hide(); }
    void HideHistory() { history_.Hide(); }

private:
    CGrListPage top_;
    CGrListPage history_;
};
