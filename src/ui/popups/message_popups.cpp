/*
 * Gives the buttons of the message popups their actions: closing the whole popup layer,
 * reconnecting, or closing only the mail reader.
 */
#include "ui/popups/message_popups.h"

#include "core/net/socket.h"
#include "ui/popups/close.h"

namespace {

void Reconnect() {
    // Closes the error popup before the restart, so that a popup opened during the restart would
    // not be closed with it.
    DismissMessage();
    CSocket::Inst().Restart();
}

}  // namespace

CGrPopupOk::CGrPopupOk(platform::Node& layer) : CGrTextPopup(layer, "LayerPopupOk.csb", "Image_1_0") {
    OnButton("ButtonClose", DismissMessage);
    OnButton("ButtonClose2", DismissMessage);
}

CGrPopupRetry::CGrPopupRetry(platform::Node& layer)
    : CGrTextPopup(layer, "LayerPopupRetry.csb", "Image_1_0") {
    OnButton("ButtonOk", Reconnect);
}

CGrPopupRead::CGrPopupRead(platform::Node& mailbox) : CGrTextPopup(mailbox, "LayerPopupOk.csb", "Image_1_0") {
    OnButton("ButtonClose", [this] { Hide(); });
    OnButton("ButtonClose2", [this] { Hide(); });
}
