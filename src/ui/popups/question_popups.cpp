/*
 * Ties the buttons of three question popups to what they do. The yes-or-no popup keeps the action
 * it was given and hands it on when the player agrees, while the other two have fixed handlers
 * that need no state of their own.
 */
#include "ui/popups/question_popups.h"

#include <utility>

#include "account/account_screens.h"
#include "core/messages/packet_handler.h"
#include "core/services/app_util.h"
#include "core/services/config.h"
#include "core/state/global.h"
#include "ui/gui.h"
#include "ui/popups/close.h"

namespace {

// Slightly slower than the default of 0.3 seconds.
constexpr float kSlowPopInSeconds = 0.4F;

void TopUp() {
    // Shown before the request goes out, so the wait is already up when an answer can arrive.
    CGui::Inst().ShowPopupLoading("Xin chờ");
    CPacketHandler::Inst().RequestChargingInfo();
}

void TakeFreeCoins() {
    ClosePopups();
    CGui::Inst().Account().wheel.Show();
}

void CallSupport() {
    ClosePopups();
    AppUtil::Call(CGlobal::Inst().supportPhone);
}

void OpenFanPage() {
    ClosePopups();
    AppUtil::JumpTo(Config::FanPage());
}

}  // namespace

CGrPopupConfirm::CGrPopupConfirm(platform::Node& layer)
    : CGrTextPopup(layer, "LayerPopupConfirm.csb", "Image_1_0") {
    // Capturing this is sound because popups cannot be copied.
    OnButton("ButtonOk", [this] { OnButtonOkClick(); });
    OnButton("ButtonCancel", ClosePopups);
    OnButton("ButtonClose", ClosePopups);
}

void CGrPopupConfirm::Show(const std::string& text, ConfirmAction action) {
    // Neither cancel nor close clears the action; it stays until the next Show replaces it.
    action_ = std::move(action);
    CGrTextPopup::Show(text);
}

void CGrPopupConfirm::OnButtonOkClick() {
    // A copy, because the action may ask another question.
    CGui::Inst().OnPopupConfirmYes(ConfirmAction(action_));
}

CGrPopupConfirm2::CGrPopupConfirm2(platform::Node& layer)
    : CGrTextPopup(layer, "LayerPopupConfirm2.csb", "Image1", kSlowPopInSeconds) {
    OnButton("ButtonPayment", TopUp);
    OnButton("ButtonFree", TakeFreeCoins);
    OnButton("ButtonClose", ClosePopups);
}

CGrPopupConfirm3::CGrPopupConfirm3(platform::Node& layer)
    : CGrTextPopup(layer, "LayerPopupConfirm3.csb", "Image1", kSlowPopInSeconds) {
    OnButton("ButtonPayment", CallSupport);
    OnButton("ButtonFree", OpenFanPage);
    OnButton("ButtonClose", ClosePopups);
}
