// Ba Cây's bet popup. For the local player's seat it offers the amounts of his main bet. For another seat it
// offers the two side bets, and then their amounts.
#pragma once

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "rules/bacay/rules.h"
#include "tables/shared/amount_popup.h"

class CGrBaCayPopup : public CGrAmountPopup {
public:
    explicit CGrBaCayPopup(platform::Node& parent);

    // With a kind of side bet, it goes straight to the amounts.
    void Show(int seat, std::optional<bacay::SideBetKind> kind = std::nullopt);

    // Each kind of side bet is offered once per seat, until the next `Reset`.
    void MarkPlaced(bacay::SideBetKind kind, int seat) { placed_.emplace(kind, seat); }
    void Reset();

private:
    void AddKindButton(bacay::SideBetKind kind, const char* name, const char* title, float y);
    void AddAmountButton(int multiplier, float y);
    void OnBetListClick(int multiplier);

    std::vector<std::pair<bacay::SideBetKind, platform::Button*>> kindButtons_;
    std::vector<platform::Button*> amountButtons_;

    int seat_ = 0;
    std::optional<bacay::SideBetKind> kind_;
    std::set<std::pair<bacay::SideBetKind, int>> placed_;
};
