// The list of events, and the offer to take part in one.

#include <algorithm>

#include "account/shop/events.h"
#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"

namespace {

constexpr int kLineWidth = 50;
constexpr int kTextWidth = 200;

}  // namespace

void CPacketHandler::RequestEventList() {
    CSocket::Inst().Send(CPacket(MT_EVENT_LIST));
}

void CPacketHandler::RequestEventContent(int eventId) {
    CSocket::Inst().Send(CPacket(MT_EVENT_CONTENT).WriteInt(eventId));
}

void CPacketHandler::ProcessEventList(CPacket& packet) {
    std::vector<CEvent> events(
        std::min(packet.ReadCount(2 * kIntSize + 2 * kLineWidth), CGrLobbyEvent::kMostEvents));
    for (CEvent& event : events) {
        event.id = packet.ReadInt();
        packet.Skip(kIntSize);
        event.title = packet.ReadString(kLineWidth);
        event.summary = packet.ReadString(kLineWidth);
    }
    CGui::Inst().HidePopups();
    CGui::Inst().Lobby().Popups().ShowLobbyEvent(std::move(events));
}

void CPacketHandler::ProcessEventContent(CPacket& packet) {
    packet.Skip(kIntSize + kLineWidth);  // the id and the title
    const std::string text = packet.ReadString(kTextWidth);
    CGui::Inst().ShowPopupConfirm(text + "\nBạn muốn tham gia không?",
                                  {.id = ConfirmId::kOpenEvent, .text = packet.ReadString(kTextWidth)});
}
