#include "account/shop/payment.h"

#include <array>

#include <fmt/core.h>

#include "account/shop/price_text.h"
#include "account/text_box.h"
#include "core/messages/packet_handler.h"
#include "core/services/app_util.h"
#include "core/services/config.h"
#include "core/state/lobby.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/label.h"
#include "platform/scene_loader.h"
#include "platform/services/services.h"
#include "platform/widgets/text_field.h"
#include "ui/gui.h"
#include "ui/widgets/add_scene.h"
#include "ui/widgets/tap.h"

using platform::Label;
using platform::Node;
using platform::Widget;

namespace {

struct SmsOffer {
    double gold;
    double usualGold;
};

constexpr auto kCodeOffers = std::to_array<SmsOffer>({{25'000, 20'000}, {50'000, 40'000}, {75'000, 60'000}});
constexpr auto kAmountOffers =
    std::to_array<SmsOffer>({{65'000, 40'000}, {130'000, 80'000}, {325'000, 200'000}, {650'000, 400'000}});
constexpr std::array kSmsAmounts{10, 20, 50, 100};  // in thousands of đồng
constexpr std::array kCardValues{100'000,   200'000,   300'000,   500'000,
                                 1'000'000, 2'000'000, 3'000'000, 5'000'000};
constexpr int kStoreProducts = 3;

constexpr std::array kCarriers{Carrier::kViettel, Carrier::kMobifone, Carrier::kVinaphone};
// On the SMS tab the carriers are "Button11" to "Button13", because its offers have the low numbers.
constexpr int kFirstSmsCarrier = 10;

constexpr std::size_t kCardTextLength = 16;
constexpr float kFirstTabX = 263.5F;

// The scene counts its buttons from 1.
Widget& ButtonAt(const Node& panel, int index) {
    return panel.Get<Widget>(fmt::format("Button{}", index + 1));
}

Widget& TabButton(const Node& root, int tab) {
    return root.Get<Widget>(fmt::format("ButtonTab{}", tab + 1));
}

platform::TextField& AddCardBox(Node& holder, const char* placeholder) {
    return AddTextBox(holder, {.placeholder = placeholder,
                               .maxLength = kCardTextLength,
                               .maxBytes = kCardFieldWidth,
                               .width = 350});
}

void FillOffer(const Node& row, const SmsOffer& offer, std::string sms) {
    row.Get<Label>("Text_71").SetText(PriceText(offer.gold));
    row.Get<Label>("Text_71_2").SetText(PriceText(offer.usualGold));
    row.Get<Label>("Keyword").SetText(std::move(sms));
}

void OnIAPClick(int row) {
    const std::string product = fmt::format("IAP{}", row);
    platform::Log("{}", product);
    platform::Engine::Get().GetServices().purchases->Purchase(product);
}

}  // namespace

CGrLobbyPV::CGrLobbyPV(Node& parent)
    : root_(AddScene(parent, platform::SceneLoads("LayerIAP.csb") ? "LayerIAP.csb" : "LayerIAP2.csb", {},
                     layer::kAccountFront)),
      code_(AddCardBox(Panel(kCardTab).Get("Image_3"), "Mã thẻ")),
      serial_(AddCardBox(Panel(kCardTab).Get("Image_3_0"), "Số Seri")) {
    OnTap(root_.Get<Widget>("ButtonBack"), [this] { Hide(); });
    OnTap(Panel(kCardTab).Get<Widget>("ButtonNap"), [this] { OnButtonChargeClick(); });
    for (int tab = 0; tab < kTabCount; ++tab) {
        OnPress(TabButton(root_, tab), [this, tab] {
            tab_ = tab;
            UpdateInfo();
        });
    }
    BindCarriers();
    BindOffers();
    Hide();
}

Node& CGrLobbyPV::Panel(int tab) const {
    return root_.Get(fmt::format("PanelTab{}", tab + 1));
}

void CGrLobbyPV::BindCarriers() {
    for (int index = 0; index < std::ssize(kCarriers); ++index) {
        const auto choose = [this, index] {
            carrier_ = kCarriers[index];
            UpdateCarriers();
            UpdateOffers();
        };
        OnPress(ButtonAt(Panel(kCardTab), index), choose);
        OnPress(ButtonAt(Panel(kSmsAmountTab), kFirstSmsCarrier + index), choose);
    }
}

// Each of these costs money, so it acts once, on a finished tap.
void CGrLobbyPV::BindOffers() {
    for (int row = 0; row < std::ssize(kCodeOffers); ++row) {
        OnTap(ButtonAt(Panel(kSmsCodeTab), row),
              [this, row] { AppUtil::ComposeMessage(Config::SmsCodeNumber(row), CodeSms()); });
    }
    for (int row = 0; row < std::ssize(kAmountOffers); ++row) {
        OnTap(ButtonAt(Panel(kSmsAmountTab), row),
              [this, row] { AppUtil::ComposeMessage(Config::SmsAmountNumber(), AmountSms(row)); });
    }
    for (int row = 0; row < kStoreProducts; ++row) {
        OnTap(ButtonAt(Panel(kStoreTab), row), [row] { OnIAPClick(row); });
    }
}

void CGrLobbyPV::OnButtonChargeClick() const {
    if (const auto fault = FindCardFault(code_.Text(), serial_.Text())) {
        return CGui::Inst().ShowPopupOk(std::string(*fault));
    }
    CGui::Inst().ShowPopupLoading("Xin chờ");
    CPacketHandler::Inst().RequestCardCharging(std::string(CarrierCode(carrier_)), code_.Text(),
                                               serial_.Text());
}

void CGrLobbyPV::Show(ChargingInfo info) {
    info_ = std::move(info);
    tab_ = CGlobal::Inst().IsReviewMode() ? kStoreTab : kCardTab;
    root_.SetVisible(true);
    UpdateInfo();
}

void CGrLobbyPV::Hide() {
    root_.SetVisible(false);
}

void CGrLobbyPV::UpdateInfo() {
    UpdateTabs();
    UpdateCarriers();
    UpdateOffers();
    code_.SetText("");
    serial_.SetText("");
}

void CGrLobbyPV::UpdateTabs() {
    const bool inReview = CGlobal::Inst().IsReviewMode();
    const int smsTab = info_.smsByAmount ? kSmsAmountTab : kSmsCodeTab;
    for (int tab = 0; tab < kTabCount; ++tab) {
        Widget& button = TabButton(root_, tab);
        button.SetVisible(inReview ? tab == kStoreTab : tab == kCardTab || tab == smsTab);
        button.SetAvailable(tab != tab_);
        Panel(tab).SetVisible(tab == tab_);
    }
    // It is only ever shown alone.
    TabButton(root_, kStoreTab).SetX(kFirstTabX);
}

void CGrLobbyPV::UpdateCarriers() {
    for (int index = 0; index < std::ssize(kCarriers); ++index) {
        ButtonAt(Panel(kCardTab), index).SetAvailable(kCarriers[index] != carrier_);
        ButtonAt(Panel(kSmsAmountTab), kFirstSmsCarrier + index).SetAvailable(kCarriers[index] != carrier_);
    }
}

void CGrLobbyPV::UpdateOffers() {
    for (int row = 0; row < std::ssize(kCardValues); ++row) {
        Panel(kCardTab).Get<Label>(fmt::format("Edit_Gold{}", row)).SetText(PriceText(kCardValues[row]));
    }
    for (int row = 0; row < std::ssize(kCodeOffers); ++row) {
        FillOffer(ButtonAt(Panel(kSmsCodeTab), row), kCodeOffers[row], CodeSms());
    }
    for (int row = 0; row < std::ssize(kAmountOffers); ++row) {
        FillOffer(ButtonAt(Panel(kSmsAmountTab), row), kAmountOffers[row], AmountSms(row));
    }
}

std::string CGrLobbyPV::CodeSms() const {
    return info_.CodeSms(CLobby::Inst().me.paymentId);
}

std::string CGrLobbyPV::AmountSms(int row) const {
    return info_.AmountSms(carrier_, kSmsAmounts[row], CLobby::Inst().me.paymentId);
}
