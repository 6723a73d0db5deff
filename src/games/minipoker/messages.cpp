// The Mini Poker messages. They are handled whether the window is shown or not.

#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/socket.h"
#include "games/minipoker/window.h"
#include "ui/gui.h"

// Only the level is sent, not the stake. The gold after the stake and after the win are both read
// from the spin that the server sends.
void CPacketHandler::RequestMiniPokerQuay(int level) {
    CSocket::Inst().Send(CPacket(MT_MINI_POKER_QUAY).WriteInt(level));
}

void CPacketHandler::RequestMiniPokerGame(int level) {
    CSocket::Inst().Send(CPacket(MT_MINI_POKER_NOTIFY).WriteInt(level));
}

void CPacketHandler::RequestMiniPokerTop() {
    CSocket::Inst().Send(CPacket(MT_MINI_POKER_TOP));
}

void CPacketHandler::RequestMiniPokerLichSu() {
    CSocket::Inst().Send(CPacket(MT_MINI_POKER_LICH_SU));
}

void CPacketHandler::ProcessMiniPokerQuay(CPacket& packet) {
    CGui::Inst().MiniPoker().StartQuay(minipoker::Spin::Read(packet));
}

void CPacketHandler::ProcessMiniPokerNotify(CPacket& packet) {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated. With both reads in the call, the jackpot could be read before the
    // level.
    const int level = packet.ReadInt();
    CGui::Inst().MiniPoker().ShowJackpot(level, packet.ReadDouble());
}

void CPacketHandler::ProcessMiniPokerTop(CPacket& packet) {
    // kListRows is also the number of rows that the page is built with.
    CGui::Inst().MiniPoker().Pages().UpdateTop(ReadRows<minipoker::TopRow>(packet, minipoker::kListRows));
}

void CPacketHandler::ProcessMiniPokerLichSu(CPacket& packet) {
    CGui::Inst().MiniPoker().Pages().UpdateLichSu(
        ReadRows<minipoker::HistoryRow>(packet, minipoker::kListRows));
}
