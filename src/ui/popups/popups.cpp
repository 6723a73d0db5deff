/*
 * Builds its popups up front on one hidden layer and shows at most one of them at a time. The Show
 * methods go through SwitchTo, which empties the layer, resets its z-order and makes it visible;
 * the chosen popup then attaches itself. Hide empties the layer and hides it again. OnFrame drives
 * the two popups that depend on time.
 */
#include "ui/popups/popups.h"

#include <limits>
#include <utility>

#include "account/settings/settings_popup.h"
#include "account/social/user_menu.h"
#include "platform/widgets/panel.h"
#include "ui/gui.h"
#include "ui/popups/chat_popup.h"
#include "ui/popups/effect_popup.h"
#include "ui/popups/message_popups.h"
#include "ui/popups/question_popups.h"
#include "ui/popups/rules_popup.h"
#include "ui/popups/wait_popup.h"

namespace {

constexpr platform::Color kVeil{0, 0, 0, 100};
// The largest int, so no sibling can have a higher z-order.
constexpr int kAboveMiniGames = std::numeric_limits<int>::max();

platform::Node& AddModalLayer(platform::Node& parent) {
    auto& panel = parent.Add<platform::Panel>(platform::kDesignSize, kVeil);
    panel.SetName("Popups");
    panel.SetTouchable(true);
    panel.SetVisible(false);
    return panel;
}

}  // namespace

// The layer has to be initialised before the popups, because each takes it as its host. The class
// declares it first for that reason.
CGrPopups::CGrPopups(platform::Node& parent)
    : layer_(AddModalLayer(parent)),
      message_(std::make_unique<CGrPopupOk>(layer_)),
      confirm_(std::make_unique<CGrPopupConfirm>(layer_)),
      notEnoughMoney_(std::make_unique<CGrPopupConfirm2>(layer_)),
      support_(std::make_unique<CGrPopupConfirm3>(layer_)),
      wait_(std::make_unique<CGrPopupLoading>(layer_)),
      retry_(std::make_unique<CGrPopupRetry>(layer_)),
      rules_(std::make_unique<CGrPopupContent>(layer_)),
      quickChat_(std::make_unique<CGrPopupChat>(layer_)),
      settings_(std::make_unique<CGrPopupSetting>(layer_)),
      userMenu_(std::make_unique<CGrPopupUserMenu>(layer_)),
      winEffect_(std::make_unique<CGrPopupEffect>(layer_)) {}

// Defined here, where the popup types are complete: the header only declares them, and unique_ptr
// needs the full type to delete one.
CGrPopups::~CGrPopups() = default;

void CGrPopups::OnFrame(float dt) {
    // This call may swap the wait for the retry popup, when the wait times out.
    wait_->OnFrame(dt);
    winEffect_->OnFrame(dt);
}

template <typename Popup>
Popup& CGrPopups::SwitchTo(Popup& popup) {
    // The popup that was up leaves the layer but stays alive, since it holds a shared pointer to
    // its own root.
    layer_.DetachChildren();
    // Also takes back the raised order that a retry popup may have left.
    layer_.SetZOrder(layer::kPopups);
    layer_.SetVisible(true);
    return popup;
}

void CGrPopups::ShowPopupOk(const std::string& text) {
    SwitchTo(*message_).Show(text);
}

void CGrPopups::ShowPopupConfirm(const std::string& text, ConfirmAction action) {
    SwitchTo(*confirm_).Show(text, std::move(action));
}

void CGrPopups::ShowPopupConfirm2(const std::string& text) {
    SwitchTo(*notEnoughMoney_).Show(text);
}

void CGrPopups::ShowPopupConfirm3(const std::string& text) {
    SwitchTo(*support_).Show(text);
}

void CGrPopups::ShowPopupLoading(const std::string& text) {
    SwitchTo(*wait_).Show(text);
}

void CGrPopups::ShowPopupRetry(const std::string& text) {
    SwitchTo(*retry_).Show(text);
    // The mini games float over every other popup. Without a connection they are dead, and would hide why.
    layer_.SetZOrder(kAboveMiniGames);
}

void CGrPopups::ShowPopupContent(RulesTab tab) {
    SwitchTo(*rules_).Show(tab);
}

void CGrPopups::ShowPopupChat() {
    SwitchTo(*quickChat_).Show();
}

void CGrPopups::ShowPopupSetting() {
    SwitchTo(*settings_).Show();
}

void CGrPopups::ShowPopupUserMenu(int userId, bool canKick) {
    SwitchTo(*userMenu_).Show(userId, canKick);
}

void CGrPopups::ShowPopupEffect(WinEffect effect, float seconds) {
    // A slot spin plays on after the connection is lost, and must not push the retry aside.
    if (retry_->IsShow()) return;
    SwitchTo(*winEffect_).Show(effect, seconds);
}

void CGrPopups::Hide() {
    layer_.DetachChildren();
    layer_.SetVisible(false);
}

void CGrPopups::HideLoading() {
    // False once another popup has replaced the wait, because SwitchTo detached its root.
    if (wait_->IsShow()) Hide();
}

bool CGrPopups::IsShow() const {
    return layer_.IsVisible();
}

bool CGrPopups::IsMessageOrConfirmShown() const {
    return message_->IsShow() || confirm_->IsShow();
}

const std::string& CGrPopups::MessageText() const {
    return message_->GetText();
}
