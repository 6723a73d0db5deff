// The Xóc Đĩa table: the bowl, the six doors with their stakes, the controls of bettors and banker, the stage
// clock and the strip of past results.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "games/xocdia/chips.h"
#include "games/xocdia/doors.h"
#include "games/xocdia/messages.h"
#include "tables/shared/table.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/text_report.h"

class CXocDiaGame;

class CGrXocDia : public CGrTable {
public:
    explicit CGrXocDia(platform::Node& parent);

    void Show() override;
    void Clear() override;
    void OnFrame(float dt) override;
    void UpdateInGameClient(const CGameClient& player) override;
    // The card tables' countdown, with the notice of the new round.
    void ShowTimeStart();

    // On the table's own message line.
    void ShowNoty(const std::string& text);
    void SetTimeStage(float seconds);
    void ShowViewerLabel();
    void ShowIconBanker(const CGameClient& banker);
    void HideIconBanker();

    // Lắc đĩa: shaking the bowl.
    void StartLacDia();
    void StopLacDia();
    void ShowWin(const xocdia::Coins& coins);
    // Lifts the cover, and starts the settlement.
    void ShowGameResult(const xocdia::Coins& coins);
    void SetListResult(std::span<const int> history);

    // Shows all twelve amounts as 0.
    void ShowAllGoldBet();
    void ShowTotals(const xocdia::Stakes& totals);
    void UpdateXocDiaClientBet(const CGameClient& player);

    // table_buttons.cpp
    void ShowButtonXinLamCai(bool shown);
    void ShowButtonControl();
    void ShowButtonControlSell();
    void HideButtonControlSell();
    void ShowButtonBuy(xocdia::Door door);
    // The chip buttons stay.
    void HideAllButtonControl();

    // table_settlement.cpp
    void AddPhinhClientBet(const CGameClient& player, double amount, std::optional<xocdia::Door> door);
    void AddPhinhClientBetGapDoi(const CGameClient& player);
    void UpdatePhinhHuyCuoc(const CGameClient& player);
    void DisownPhinh(const CGameClient& player);

private:
    enum class Step { kCollect, kPay, kHome, kResults };

    // None once the table has been left.
    static CXocDiaGame* Game();

    void ClearRound() override;
    void SetShown(std::span<const char* const> names, bool shown);
    void ShowAmounts(const xocdia::PerDoor<const char*>& labels, const xocdia::Stakes& amounts);
    void ShowClock(bool shown);
    void TurnHighlights();

    // table_buttons.cpp
    void BindButtons();
    void LabelChipButtons(double tableBet);
    void SelectChip(std::size_t index);
    void HideAllButtons();
    void OnButtonXinLamCai();
    void OnButtonDoor(xocdia::Door door);
    void OnButtonHuyCuoc();
    void OnButtonGapDoi();
    void OnButtonBan(xocdia::Sale sale);
    void OnButtonMua(xocdia::Door door);
    // Says why not, when it does not.
    bool IsBettingOpen(const CXocDiaGame& game);
    bool CanAfford(CXocDiaGame& game, const xocdia::Stakes& more);

    // table_settlement.cpp
    void ScheduleStep(Step step);
    void RunStep(CXocDiaGame& game);
    // The lost stakes are collected, and then the won ones paid. Both tell whether they moved any chip.
    bool FlyPhinhResultStage0(CXocDiaGame& game);
    bool FlyPhinhResultStage1(CXocDiaGame& game);
    void UpdateInGameResultAll(const CXocDiaGame& game);
    std::optional<platform::Vec2> CounterpartyPos(CXocDiaGame& game, xocdia::Door door) const;

    platform::Node& bowl_;
    platform::Node& cover_;
    platform::Label& clockText_;
    CGrXocDiaChips chips_;
    CGrTextReport notice_;

    Countdown clock_;
    int multiplier_ = 1;
    Step step_ = Step::kCollect;
    Countdown stepTimer_;
};
