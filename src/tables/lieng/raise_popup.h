// The popup behind Liêng's raise button. It offers four multiples of the table's bet.
#pragma once

#include <array>

#include "tables/shared/amount_popup.h"

class CGrLiengPopup : public CGrAmountPopup {
public:
    explicit CGrLiengPopup(platform::Node& parent);

    void Show();

private:
    static constexpr std::array kMultiples{1, 5, 10, 25};

    void OnBetListClick(int multiple);

    std::array<platform::Button*, kMultiples.size()> buttons_{};
};
