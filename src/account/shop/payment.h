// The payment screen. Xu are bought with a prepaid phone card or by SMS, and in review mode only in the
// store. The server does all the crediting.
#pragma once

#include "account/shop/shop_rules.h"

namespace platform {
class Node;
class TextField;
}  // namespace platform

class CGrLobbyPV {
public:
    explicit CGrLobbyPV(platform::Node& parent);
    CGrLobbyPV(const CGrLobbyPV&) = delete;
    CGrLobbyPV& operator=(const CGrLobbyPV&) = delete;

    void Show(ChargingInfo info);
    void Hide();
    // Also empties the card's two boxes.
    void UpdateInfo();

private:
    enum Tab { kCardTab, kSmsCodeTab, kSmsAmountTab, kStoreTab, kTabCount };

    void BindCarriers();
    void BindOffers();
    void OnButtonChargeClick() const;
    void UpdateTabs();
    void UpdateCarriers();
    void UpdateOffers();
    std::string CodeSms() const;
    std::string AmountSms(int row) const;
    platform::Node& Panel(int tab) const;

    platform::Node& root_;
    platform::TextField& code_;
    platform::TextField& serial_;
    int tab_ = kCardTab;
    Carrier carrier_ = Carrier::kViettel;
    ChargingInfo info_;
};
