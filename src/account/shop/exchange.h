// The reward exchange ("đổi thưởng"): phone cards and goods for Xu, the lists of exchanges made, and the
// mailbox.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/popups/message_popups.h"
#include "ui/widgets/row_list.h"

// One exchange that somebody has asked for.
struct CMarket {
    std::string player;
    std::string item;
    double price = 0;
    int status = 0;
    std::string time;
};

struct CMessage {
    int id = 0;
    std::string sender;
    std::string title;
    bool read = false;
};

enum class ShopTab : int { kPhoneCards, kGoods, kMyExchanges, kAllExchanges, kMail };

class CGrPopupShop {
public:
    static constexpr int kMostExchanges = 15;

    explicit CGrPopupShop(platform::Node& layer);

    void Show(ShopTab tab);
    void Hide();
    bool IsShow() const;

    // These show their list only on its own tab, which the player may have left by now.
    void ShowExchanges(ShopTab tab, const std::vector<CMarket>& exchanges);
    void UpdateScrollHomThu(std::vector<CMessage> mails);  // "hòm thư" is the mailbox

    void OpenMail(const std::string& text);
    void CloseMail();
    void ShowMailBadge(bool shown);

private:
    void BindRewards();
    void SetTab(ShopTab tab);
    void ShowPrices();
    void OnBtnViewHomThu(int index) const;
    void Fill(ShopTab tab, CGrRowList& list, std::size_t count, const CGrRowList::Filler& fill);

    platform::Node& root_;
    platform::Node& emptyNotice_;
    CGrRowList myExchanges_;
    CGrRowList allExchanges_;
    CGrRowList mailRows_;
    CGrPopupRead reader_;
    ShopTab tab_ = ShopTab::kPhoneCards;
    std::vector<CMessage> mails_;
};
