// The pages of Mini Poker: the big wins, the player's own spins, and the help.
#pragma once

#include <vector>

#include "games/minipoker/records.h"
#include "games/shared/page.h"

class CGrText;

class CGrMiniPokerPages {
public:
    // The jackpot counter hides while a page is open.
    CGrMiniPokerPages(platform::Node& window, platform::Node& panel, CGrText& jackpot);
    CGrMiniPokerPages(const CGrMiniPokerPages&) = delete;
    CGrMiniPokerPages& operator=(const CGrMiniPokerPages&) = delete;

    void UpdateTop(const std::vector<minipoker::TopRow>& wins);
    void UpdateLichSu(const std::vector<minipoker::HistoryRow>& spins);
    void HideAll();

private:
    void Open(CGrPage& page);
    void OnBtnHDClick();

    CGrText& jackpot_;
    CGrListPage top_;
    CGrListPage history_;
    CGrPage help_;
};
