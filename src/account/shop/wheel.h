// The daily wheel of free Xu: a strip of prizes that scrolls, and stops on the one that the server chose.
#pragma once

#include <optional>

#include "core/state/balance.h"
#include "ui/popups/popup.h"

namespace platform {
class Label;
class Widget;
}  // namespace platform

class CGrFreeXu : private CGrPopup {
public:
    explicit CGrFreeXu(platform::Node& parent);

    void Show();
    // The server's answers. A granted prize is credited exactly once: when the strip stops, or as soon as
    // there is no strip to watch.
    void StartQuay(double prize);
    void Refuse();
    // Closes the wheel and credits nothing, when the session ends. The next login tells the true balance.
    void Abandon();

private:
    void OnButtonCloseClick();
    void OnButtonTopExp();  // the spin button
    void UpdateInfo();
    void UpdatePrizes();
    void OnStripStopped(double prize);
    void CreditPrize();

    platform::Node& panel_;
    platform::Widget& spinButton_;
    platform::Label& spinsLeft_;
    platform::Label& prizeText_;
    platform::Node& strip_;
    double prizeStep_;  // between two cells of the strip on show
    bool awaitingAnswer_ = false;
    std::optional<double> uncredited_;
    BalanceStamp balanceStamp_{};
};
