// The chat at a table. A line fills the rest of its message, and ends with a zero byte. The lobby's chat
// is among the messages of Tài Xỉu, whose window shows it.

#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"
#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"

void CPacketHandler::RequestGameChat(const std::string& text) {
    const CGameLogic* table = CGlobal::Inst().Logic();
    if (!table || !table->me) return;
    const int width = static_cast<int>(text.size()) + 1;
    CSocket::Inst().Send(CPacket(MT_GAME_CHAT).WriteInt(table->me->userId).WriteString(text, width));
}

void CPacketHandler::ProcessGameChat(CPacket& packet) {
    CGameLogic* table = CGlobal::Inst().Logic();
    const CGameClient* sender = table ? table->ReadPlayer(packet) : nullptr;
    if (!sender) return;
    if (CGrClient* seat = CGui::Inst().FindSeat(*sender))
        seat->ShowBubbleChat(packet.ReadString(packet.BytesLeft()));
}
