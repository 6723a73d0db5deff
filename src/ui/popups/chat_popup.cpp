/*
 * Wires each button of the phrase list to Say, which sends the button's title as chat and closes
 * the popups, or shows a refusal to a player who is only watching.
 */
#include "ui/popups/chat_popup.h"

#include <string>

#include "core/messages/packet_handler.h"
#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "platform/widgets/button.h"
#include "ui/gui.h"
#include "ui/popups/close.h"
#include "ui/widgets/tap.h"

namespace {

void Say(const std::string& phrase) {
    const CGameLogic* table = CGlobal::Inst().Logic();  // the popup may outlast the table
    if (table && table->viewer) {
        CGui::Inst().ShowPopupOk("Không thể chát khi đang xem.");
        return;
    }
    CPacketHandler::Inst().RequestGameChat(phrase);
    ClosePopups();
}

}  // namespace

CGrPopupChat::CGrPopupChat(platform::Node& layer) : CGrPopup(layer, "LayerPopupChat.csb") {
    OnSilentTap(Root().Get<platform::Widget>("Panel1"), ClosePopups);
    for (const platform::NodePtr& item : Root().Get("ListView1").Children()) {
        // Children that are not buttons are passed over. The title is read at the tap, not now.
        if (auto* button = dynamic_cast<platform::Button*>(item.get())) {
            OnSilentTap(*button, [button] { Say(button->Title()); });
        }
    }
}
