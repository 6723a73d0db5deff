// Ba Cây's bet popup. For the local player's seat it offers the amounts of his main bet. For another seat it
// offers the two side bets, and then their amounts. A tap beside the buttons closes it.
#pragma once

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "rules/bacay/rules.h"

namespace platform {
class Button;
class Node;
class Widget;
}  // namespace platform

class CGrBaCayPopup {
public:
    // It starts hidden.
    explicit CGrBaCayPopup(platform::Node& parent);
    CGrBaCayPopup(const CGrBaCayPopup&) = delete;
    CGrBaCayPopup& operator=(const CGrBaCayPopup&) = delete;

    // With a kind of side bet, it goes straight to the amounts.
    void Show(int seat, std::optional<bacay::SideBetKind> kind = std::nullopt);
    void Hide();

    // Each kind of side bet is offered once per seat, until the next `Reset`.
    void MarkPlaced(bacay::SideBetKind kind, int seat) { placed_.emplace(kind, seat); }
    void Reset();

private:
    void AddKindButton(bacay::SideBetKind kind, const char* name, const char* title, float y);
    void AddAmountButton(int multiplier, float y);
    void HideAnim();
    void OnBetListClick(int multiplier);

    platform::Widget& root_;
    platform::Widget& panel_;
    std::vector<std::pair<bacay::SideBetKind, platform::Button*>> kindButtons_;
    std::vector<platform::Button*> amountButtons_;

    int seat_ = 0;
    std::optional<bacay::SideBetKind> kind_;
    std::set<std::pair<bacay::SideBetKind, int>> placed_;
};
