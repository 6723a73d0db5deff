// The page of one recent Tài Xỉu round ("phiên"): its dice, and who bet what on each side. A tap on the strip
// of recent results opens it.
#pragma once

#include <vector>

#include "games/shared/page.h"
#include "games/taixiu/records.h"

class CGrTaiXiuRoundDetail {
public:
    CGrTaiXiuRoundDetail(platform::Node& window, platform::Node& panel);
    CGrTaiXiuRoundDetail(const CGrTaiXiuRoundDetail&) = delete;
    CGrTaiXiuRoundDetail& operator=(const CGrTaiXiuRoundDetail&) = delete;

    void UpdateTKPhien(const taixiu::RoundDetail& detail);

private:
    void BindPager();
    void OnBtnTKPhienClick(float stripX);
    void AskForRound(long long round);
    void AskForPage(long long page);
    void ResetTKPhien();
    void ShowDice(const taixiu::Dice& dice);
    void ShowPager();

    CGrPage page_;
    platform::Node& root_;

    int round_ = 0;
    int bettorPage_ = 1;
    int pageCount_ = 0;
    std::vector<int> offeredPages_;
};
