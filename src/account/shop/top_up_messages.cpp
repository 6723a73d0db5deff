// The messages of topping up the account.
#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"

void CPacketHandler::RequestChargingInfo() {
    CSocket::Inst().Send(CPacket(MT_CHARGING_INFO));
}
