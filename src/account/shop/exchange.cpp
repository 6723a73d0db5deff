#include "account/shop/exchange.h"

#include <array>

#include <fmt/core.h>

#include "account/shop/price_text.h"
#include "core/messages/packet_handler.h"
#include "platform/scene/label.h"
#include "platform/widgets/scroll_view.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"
#include "ui/widgets/add_scene.h"
#include "ui/widgets/tap.h"

using platform::Label;
using platform::Node;
using platform::ScrollView;
using platform::Widget;

namespace {

constexpr int kMailRows = 20;
constexpr float kRowPitch = 100;

struct TabParts {
    ShopTab tab;
    std::string_view button;
    std::string_view holder;
};

constexpr auto kTabs = std::to_array<TabParts>({
    {ShopTab::kPhoneCards, "ButtonDoiThe", "ScrollView_Card"},
    {ShopTab::kGoods, "ButtonHienVat", "ScrollView_VatPham"},
    {ShopTab::kMyExchanges, "ButtonGiaoDich", "ScrollView_GiaoDich"},
    {ShopTab::kAllExchanges, "ButtonDanhSach", "ScrollView_DanhSach"},
    {ShopTab::kMail, "ButtonHomThu", "ScrollView_Mail"},
});
constexpr std::array kExchangeHeadings{"Text_73", "Text_74", "Text_75", "Text_76", "Text_77"};
constexpr std::array kMailHeadings{"Text_314", "Text_315"};
constexpr std::array kGoodsPriceLabels{"Text_26", "Text_26_0"};

ScrollView& Holder(const Node& root, ShopTab tab) {
    return root.Get<ScrollView>(kTabs[static_cast<std::size_t>(tab)].holder);
}

Widget& RewardButton(const Node& root, ShopTab tab, int index) {
    return Holder(root, tab).Get<Widget>(fmt::format("Button_{}", index));
}

void AskToBuy(const Reward& reward) {
    CGui::Inst().ShowPopupConfirm(
        fmt::format("Bạn muốn mua {} với giá: {}?", reward.name, PriceText(reward.price)),
        {.id = ConfirmId::kBuyReward, .text = reward.code});
}

std::string StatusText(int status) {
    constexpr std::array kTexts{"Chờ duyệt", "Hoàn thành", "Đang chuyển"};
    return status >= 0 && status < std::ssize(kTexts) ? kTexts[status] : "";
}

}  // namespace

CGrPopupShop::CGrPopupShop(Node& layer)
    : root_(AddScene(layer, "LayerDoiThuong.csb")),
      emptyNotice_(root_.Get("TextNon")),
      myExchanges_(Holder(root_, ShopTab::kMyExchanges), kMostExchanges, kRowPitch),
      allExchanges_(Holder(root_, ShopTab::kAllExchanges), kMostExchanges, kRowPitch),
      mailRows_(Holder(root_, ShopTab::kMail), kMailRows, kRowPitch),
      reader_(root_) {
    OnTap(root_.Get<Widget>("ButtonBack"), [] { CGui::Inst().Lobby().HideLobbyPopups(); });
    for (const TabParts& parts : kTabs) {
        OnTap(root_.Get<Widget>(parts.button), [this, tab = parts.tab] { SetTab(tab); });
    }
    BindRewards();
    for (int index = 0; index < kMailRows; ++index) {
        OnTap(mailRows_.View().Get<Widget>(mailRows_.Row(index).Name()),
              [this, index] { OnBtnViewHomThu(index); });
    }
    Hide();
}

void CGrPopupShop::BindRewards() {
    for (int index = 0; index < kPhoneCardRewards; ++index) {
        OnTap(RewardButton(root_, ShopTab::kPhoneCards, index),
              [index] { AskToBuy(PhoneCardReward(index)); });
    }
    for (int index = 0; index < kGoodsRewards; ++index) {
        OnTap(RewardButton(root_, ShopTab::kGoods, index), [index] { AskToBuy(GoodsReward(index)); });
    }
}

void CGrPopupShop::Show(ShopTab tab) {
    root_.SetVisible(true);
    SetTab(tab);
}

void CGrPopupShop::Hide() {
    root_.SetVisible(false);
}

bool CGrPopupShop::IsShow() const {
    return root_.IsVisible() && root_.Parent()->IsVisible();
}

void CGrPopupShop::SetTab(ShopTab tab) {
    tab_ = tab;
    for (const TabParts& parts : kTabs) {
        root_.Get<Widget>(parts.button).SetAvailable(parts.tab != tab);
        Holder(root_, parts.tab).SetVisible(parts.tab == tab);
    }
    const bool listsExchanges = tab == ShopTab::kMyExchanges || tab == ShopTab::kAllExchanges;
    for (const char* heading : kExchangeHeadings) root_.Get(heading).SetVisible(listsExchanges);
    for (const char* heading : kMailHeadings) root_.Get(heading).SetVisible(tab == ShopTab::kMail);
    for (CGrRowList* list : {&myExchanges_, &allExchanges_, &mailRows_}) list->Fill(0, {});
    emptyNotice_.SetVisible(false);

    switch (tab) {
        case ShopTab::kPhoneCards:
        case ShopTab::kGoods: return ShowPrices();
        case ShopTab::kMyExchanges: return CPacketHandler::Inst().RequestUserBuyLog();
        case ShopTab::kAllExchanges: return CPacketHandler::Inst().RequestAllUserBuyLog();
        case ShopTab::kMail: return CPacketHandler::Inst().RequestMessage();
    }
}

void CGrPopupShop::ShowPrices() {
    for (int index = 0; index < kPhoneCardRewards; ++index) {
        const Widget& button = RewardButton(root_, ShopTab::kPhoneCards, index);
        button.Get<Label>("Text_26").SetText(PriceText(PhoneCardReward(index).price));
    }
    for (int index = 0; index < kGoodsRewards; ++index) {
        const Widget& button = RewardButton(root_, ShopTab::kGoods, index);
        button.Get<Label>(kGoodsPriceLabels[index]).SetText(PriceText(GoodsReward(index).price));
    }
}

void CGrPopupShop::Fill(ShopTab tab, CGrRowList& list, std::size_t count, const CGrRowList::Filler& fill) {
    if (tab != tab_) return;
    list.Fill(static_cast<int>(count), [&](Node& row, int index) {
        row.Get<Label>("stt").SetText(fmt::format("{}.", index + 1));
        fill(row, index);
    });
    list.View().SetVisible(count > 0);
    emptyNotice_.SetVisible(count == 0);
}

void CGrPopupShop::ShowExchanges(ShopTab tab, const std::vector<CMarket>& exchanges) {
    CGrRowList& list = tab == ShopTab::kMyExchanges ? myExchanges_ : allExchanges_;
    Fill(tab, list, exchanges.size(), [&](Node& row, int index) {
        const CMarket& exchange = exchanges[index];
        row.Get<Label>("Text_0").SetText(exchange.player);
        row.Get<Label>("Text_1").SetText(exchange.item);
        row.Get<Label>("Text_2").SetText(CCommon::GoldFormat(exchange.price));
        row.Get<Label>("Text_3").SetText(StatusText(exchange.status));
        row.Get<Label>("Text_4").SetText(exchange.time);
    });
}

void CGrPopupShop::UpdateScrollHomThu(std::vector<CMessage> mails) {
    mails_ = std::move(mails);
    Fill(ShopTab::kMail, mailRows_, mails_.size(), [this](Node& row, int index) {
        const CMessage& mail = mails_[index];
        row.Get("mail").SetVisible(!mail.read);
        row.Get<Label>("Text_0").SetText(mail.sender);
        row.Get<Label>("Text_1").SetText(mail.title);
    });
}

void CGrPopupShop::OnBtnViewHomThu(int index) const {
    if (index < std::ssize(mails_)) CPacketHandler::Inst().RequestGetMessage(mails_[index].id);
}

void CGrPopupShop::OpenMail(const std::string& text) {
    reader_.Show(text);
}

void CGrPopupShop::CloseMail() {
    reader_.Hide();
}

void CGrPopupShop::ShowMailBadge(bool shown) {
    if (Node* badge = root_.Find("ButtonHomThu/noti")) badge->SetVisible(shown);
}
