/*
 * Turns a successful purchase into an amount, which goes into a request to the server and into the
 * message for the player. The other outcomes are only logged.
 */
#include "core/services/ia_listener.h"

#include <fmt/core.h>

#include "core/messages/packet_handler.h"
#include "platform/log.h"
#include "ui/gui.h"

namespace {

// Matches the product's exact name. Any other name yields 0, which onSuccess passes on like the
// other amounts.
double AmountOf(const std::string& product) {
    if (product == "IAP0") return 10'000;
    if (product == "IAP1") return 20'000;
    if (product == "IAP2") return 50'000;
    return 0;
}

}  // namespace

void IAListener::onInitialized(bool ok) {
    platform::Log("iap init ok = {}", static_cast<int>(ok));
}

void IAListener::onSuccess(const std::string& product) {
    const double amount = AmountOf(product);
    CPacketHandler::Inst().RequestUpdateGold(amount);
    CGui::Inst().ShowPopupOk(fmt::format("Xin chúc mừng, bạn vừa nạp thành công {:.0f} Xu", amount));
}

void IAListener::onFailure(const std::string& /*product*/, const std::string& message) {
    platform::Log("iap onFailure: {}", message);
}

void IAListener::onCanceled(const std::string& product) {
    platform::Log("iap onCanceled: {}", product);
}
