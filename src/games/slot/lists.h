// The slot machine's two lists: the greatest wins of everybody, and the player's own last spins.
#pragma once

#include <vector>

#include "games/shared/page.h"
#include "games/slot/records.h"

inline constexpr PageStyle kSlotPageStyle{.closeButton = "BtnClose", .popsIn = false, .rowPitch = 60};

class CGrSlotLists {
public:
    explicit CGrSlotLists(platform::Node& screen);
    CGrSlotLists(const CGrSlotLists&) = delete;
    CGrSlotLists& operator=(const CGrSlotLists&) = delete;

    void UpdateTOP(const std::vector<slot::TopRow>& wins);
    void UpdateME(const std::vector<slot::LogRow>& spins);
    void Hide();

private:
    CGrListPage top_;
    CGrListPage log_;
};
