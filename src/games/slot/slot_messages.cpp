// The messages of the slot machine. "Quay" is a spin.

#include <algorithm>

#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"
#include "core/state/lobby.h"
#include "games/slot/slot_game.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"

namespace {

constexpr int kTopRowSize = slot::kTimeWidth + 2 * kNameWidth + kDoubleSize + kIntSize;
constexpr int kLogRowSize = slot::kTimeWidth + 3 * kDoubleSize;

CGrSlotGame& Screen() {
    return CGui::Inst().SlotGame();
}

int ReadListLength(CPacket& packet, int rowSize) {
    return std::min(packet.ReadCount(rowSize), CGrSlotList::kRowCount);
}

}  // namespace

void CPacketHandler::RequestNotifySlotJackPot() {
    CSocket::Inst().Send(CPacket(MT_NOTIFY_SLOT_JACK_POT));
}

void CPacketHandler::RequestGameSlotJackPot(double lineBet) {
    CSocket::Inst().Send(CPacket(MT_GAME_SLOT_JACK_POT).WriteDouble(lineBet));
}

void CPacketHandler::RequestSlotQuay(int room, std::span<const bool> lines) {
    CPacket packet(MT_SLOT_QUAY);
    packet.WriteInt(room);
    for (const bool played : lines) packet.WriteInt(played);
    CSocket::Inst().Send(packet);
}

void CPacketHandler::RequestSlotGamex2(int choice, double stake) {
    CSocket::Inst().Send(CPacket(MT_SLOT_GAMEX2).WriteInt(choice).WriteDouble(stake));
}

void CPacketHandler::RequestTOPSlot() {
    CSocket::Inst().Send(CPacket(MT_TOP_SLOT));
}

void CPacketHandler::RequestMESlot() {
    CSocket::Inst().Send(CPacket(MT_ME_SLOT));
}

void CPacketHandler::ProcessNotifySlotJackPot(CPacket& packet) {
    const int rooms = packet.ReadCount(kDoubleSize);
    for (int room = 1; room <= rooms; ++room) {
        const double jackpot = packet.ReadDouble();
        CGui::Inst().Lobby().SetJackpot(room, jackpot);
        Screen().SetJackpot(room, jackpot);
    }
}

void CPacketHandler::ProcessGameSlotJackPot(CPacket& packet) {
    ProcessNotifySlotJackPot(packet);
    const int freeSpins = packet.ReadInt();
    std::vector<int> lineFlags(freeSpins > 0 ? packet.ReadCount(kIntSize) : 0);
    for (int& flag : lineFlags) flag = packet.ReadInt();
    Screen().SetFreeSpins(freeSpins, lineFlags);
}

void CPacketHandler::ProcessSlotQuay(CPacket& packet) {
    CSlotSpin spin = slot::ReadSpin(packet);
    if (!spin.results.empty()) Screen().PlaySpin(std::move(spin));
}

void CPacketHandler::ProcessSlotGamex2(CPacket& packet) {
    const int choice = packet.ReadInt();
    const bool won = packet.ReadInt() == 1;
    const int doubling = packet.ReadInt();
    const double amount = packet.ReadDouble();
    if (choice == slot::kGambleStop) Screen().Gamble().Close();
    if (choice == 1 || choice == 2) Screen().Gamble().Showx2Select(choice, won, amount, doubling);

    CLobby::Inst().me.gold = packet.ReadDouble();
    CGui::Inst().SetTaiXiuGold(CLobby::Inst().me.gold);
    CGui::Inst().UpdateGoldClientAllLobby();
}

void CPacketHandler::ProcessTopSlot(CPacket& packet) {
    std::vector<CSlotTopRow> rows(ReadListLength(packet, kTopRowSize));
    for (CSlotTopRow& row : rows) {
        row = {packet.ReadString(slot::kTimeWidth), packet.ReadString(kNameWidth),
               packet.ReadString(kNameWidth), packet.ReadDouble(), packet.ReadInt() == slot::kKindJackpot};
    }
    Screen().TopList().UpdateTOP(rows);
}

void CPacketHandler::ProcessMeSlot(CPacket& packet) {
    std::vector<CSlotLogRow> rows(ReadListLength(packet, kLogRowSize));
    for (CSlotLogRow& row : rows) {
        row = {packet.ReadString(slot::kTimeWidth), packet.ReadDouble(), packet.ReadDouble(),
               packet.ReadDouble()};
    }
    Screen().OwnLog().UpdateME(rows);
}
