/*
 * Puts the shop and the events on one panel and shows one at a time: each show method makes the
 * panel visible and hides the other popup, while Hide hides just the panel.
 */
#include "ui/entry/lobby_popups.h"

#include "account/shop/events.h"
#include "account/shop/exchange.h"
#include "platform/widgets/panel.h"

namespace {

constexpr platform::Color kVeil{0, 0, 0, 200};

}  // namespace

CGrLobbyPopups::CGrLobbyPopups(platform::Node& parent)
    : root_(parent.Add<platform::Panel>(platform::kDesignSize, kVeil)),
      shop_(std::make_unique<CGrPopupShop>(root_)),
      events_(std::make_unique<CGrLobbyEvent>(root_)) {
    root_.SetName("LobbyPopups");
    root_.SetTouchable(true);
    Hide();
}

// Defined here, where the popups' types are complete, as unique_ptr needs to delete them.
CGrLobbyPopups::~CGrLobbyPopups() = default;

void CGrLobbyPopups::ShowLobbyDoiThuong(ShopTab tab) {
    root_.SetVisible(true);
    events_->Hide();
    shop_->Show(tab);
}

void CGrLobbyPopups::ShowLobbyEvent(std::vector<CEvent> events) {
    root_.SetVisible(true);
    shop_->Hide();
    events_->Show(std::move(events));
}

void CGrLobbyPopups::Hide() {
    root_.SetVisible(false);
}
