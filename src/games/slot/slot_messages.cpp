// The messages of the slot machine.

#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"

void CPacketHandler::RequestNotifySlotJackPot() {
    CSocket::Inst().Send(CPacket(MT_NOTIFY_SLOT_JACK_POT));
}
