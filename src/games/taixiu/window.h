// The Tài Xỉu window. Its main panel shows the round; closing the panel leaves a small icon that shows the
// stage and opens the panel again.
#pragma once

#include <vector>

#include "games/floating/window.h"
#include "games/taixiu/bet_entry.h"
#include "games/taixiu/chat.h"
#include "games/taixiu/dice_area.h"
#include "games/taixiu/lists.h"
#include "games/taixiu/round_detail.h"
#include "games/taixiu/statistics.h"

class CTaiXiuGame;

class CGrTaiXiu : public CGrFloatingWindow {
public:
    explicit CGrTaiXiu(platform::Node& parent);

    // Shows an empty round, and asks the server for the real one.
    void Open();
    void OnLogOut();
    void OnFrame(float dt);

    void ShowStage(const CTaiXiuGame& game);
    void ShowResult(const CTaiXiuGame& game);
    void ShowGold(double gold);
    void TaiXiuUpdateGui(const CTaiXiuGame& game);
    // The round's number and the strip of recent results.
    void TaiXiuUpdateConfig(const CTaiXiuGame& game);
    void PlayAnimation() { dice_.PlayAnimation(); }
    void TaiXiuEndGame(double netResult);

    CGrTaiXiuLists& Lists() { return lists_; }
    CGrTaiXiuStatistics& Statistics() { return statistics_; }
    CGrTaiXiuRoundDetail& RoundDetail() { return roundDetail_; }
    CGrTaiXiuChat& Chat() { return chat_; }

private:
    void OpenPanel();
    void OnBtnTaiXiuCloseClick();
    // The icon has been let go.
    void OnBtnTaiXiuPlayClick(bool isTap);
    void TaiXiuResetGui(const CTaiXiuGame& game);
    void ShowStageName(const char* name);
    void ShowRound(long long round);
    void ShowRecentResults(const std::vector<int>& results);

    platform::Widget& icon_;
    platform::Label& iconGain_;
    platform::Label& netResult_;
    std::vector<platform::Node*> strip_;

    CGrTaiXiuDiceArea dice_;
    CGrTaiXiuBetEntry betEntry_;
    CGrTaiXiuChat chat_;
    CGrTaiXiuLists lists_;
    CGrTaiXiuStatistics statistics_;
    CGrTaiXiuRoundDetail roundDetail_;
    CGrPage help_;
};
