#include "account/shop/events.h"

#include <fmt/core.h>

#include "core/messages/packet_handler.h"
#include "platform/scene/label.h"
#include "platform/widgets/widget.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"
#include "ui/widgets/tap.h"

using platform::Label;
using platform::Widget;

namespace {

Widget& Item(const platform::Node& panel, int index) {
    return panel.Get<Widget>(fmt::format("ScrollView1/Item{}", index));
}

}  // namespace

CGrLobbyEvent::CGrLobbyEvent(platform::Node& layer)
    : CGrPopup(layer, "LayerEvent.csb"), panel_(Root().Get("Image_1_0")) {
    OnTap(panel_.Get<Widget>("ButtonClose"), [this] {
        CGui::Inst().Lobby().HideLobbyPopups();
        Hide();
    });
    for (int index = 0; index < kMostEvents; ++index) {
        OnTap(Item(panel_, index), [this, index] { OnButtonItemClick(index); });
    }
}

void CGrLobbyEvent::Show(std::vector<CEvent> events) {
    Open(panel_);
    events_ = std::move(events);
    panel_.Get("TextNoItem").SetVisible(events_.empty());
    for (int index = 0; index < kMostEvents; ++index) {
        Widget& item = Item(panel_, index);
        item.SetVisible(index < std::ssize(events_));
        if (!item.IsVisible()) continue;
        item.Get<Label>("Title").SetText(events_[index].title);
        item.Get<Label>("Content").SetText(events_[index].summary);
    }
}

void CGrLobbyEvent::OnButtonItemClick(int index) const {
    if (index >= std::ssize(events_)) return;
    CGui::Inst().ShowPopupLoading("Đang tải");
    CPacketHandler::Inst().RequestEventContent(events_[index].id);
}
