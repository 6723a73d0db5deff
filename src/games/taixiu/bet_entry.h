// Entering a Tài Xỉu bet: the player picks a side, builds an amount with the quick keys or the number pad,
// and confirms it. The own bet and the gold change only when the server answers.
#pragma once

#include <optional>
#include <string>

#include "games/taixiu/rules.h"

namespace platform {
class Node;
}

class CGrTextReport;

class CGrTaiXiuBetEntry {
public:
    CGrTaiXiuBetEntry(platform::Node& panel, CGrTextReport& messageLine);
    CGrTaiXiuBetEntry(const CGrTaiXiuBetEntry&) = delete;
    CGrTaiXiuBetEntry& operator=(const CGrTaiXiuBetEntry&) = delete;

    // Drops the side and the amount.
    void Clear();
    // The window has just been opened.
    void Reset();
    // Asks whether to place the amount that was entered, if it could be placed.
    void OfferUnconfirmedBet() const;

private:
    void BindKeys();
    void PickSide(taixiu::Side side);
    // Switches between the quick keys and the number pad.
    void OnBtnTaiXiuBetx2Click();
    void SetAmount(double amount);
    void Cancel();
    void OnBtnOKBetClick();
    void LockSideButton();
    // Why the entered bet cannot be placed, and why the player's gold does not allow it.
    std::optional<std::string> Refusal() const;
    std::optional<std::string> MoneyRefusal() const;

    platform::Node& panel_;
    CGrTextReport& messageLine_;
    platform::Node& amountPanel_;
    platform::Node& quickKeys_;
    platform::Node& numberPad_;

    taixiu::Side side_ = taixiu::Side::kNone;
    double amount_ = 0;
};
