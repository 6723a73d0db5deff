/*
 * A popup for one player at the table, whose id Show stores and the two buttons use when tapped.
 * Kicking is refused here in one game, and elsewhere goes to the server as a request.
 */
#include "account/social/user_menu.h"

#include "account/social/user_screens.h"
#include "core/messages/packet_handler.h"
#include "core/state/global.h"
#include "platform/widgets/widget.h"
#include "ui/popups/close.h"
#include "ui/widgets/tap.h"

using platform::Widget;

namespace {

bool AtXocDia() {
    return CGlobal::Inst().gameId == GameId::kXocDia;
}

}  // namespace

CGrPopupUserMenu::CGrPopupUserMenu(platform::Node& layer)
    : CGrPopup(layer, "LayerPopupUserMenu.csb"),
      panel_(Root().Get("Image_1")),
      kick_(panel_.Get<Widget>("ButtonKick")) {
    OnTap(Root().Get<Widget>("Panel1"), ClosePopups);
    OnTap(kick_, [this] { Kick(); });
    OnTap(panel_.Get<Widget>("ButtonKetBan"), [this] { AskForFriendship(userId_); });
    // The scene file holds these two buttons as well, so they are hidden once, for good.
    for (const char* unoffered : {"ButtonXoaBan", "ButtonChat"}) panel_.Get(unoffered).SetVisible(false);
}

void CGrPopupUserMenu::Show(int userId, bool canKick) {
    Open(panel_);
    userId_ = userId;
    // At Xóc Đĩa anybody may try, and is told why not.
    kick_.SetAvailable(canKick || AtXocDia());
}

void CGrPopupUserMenu::Kick() const {
    // Nothing is sent in this case, whatever `canKick` was. The button was left available just so
    // that this text can appear.
    if (AtXocDia()) return CGui::Inst().ShowPopupOk("Không cho phép kick người chơi trong game Xóc Đĩa");
    ClosePopups();
    CPacketHandler::Inst().RequestKick(userId_);
}
