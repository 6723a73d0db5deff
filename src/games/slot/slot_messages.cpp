// The messages of the slot machine. "Quay" is a spin.

#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"
#include "core/state/balance.h"
#include "games/shared/rows.h"
#include "games/slot/slot_game.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"

namespace {

CGrSlotGame& Screen() {
    return CGui::Inst().SlotGame();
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
    // Each line goes out as an integer, 1 if played and 0 if not. No count precedes them, so the
    // length of the span decides the size of the message.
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

// The amounts carry no room number: their place in the list gives it, from 1, so three amounts are
// for rooms 1, 2 and 3. Each goes to the lobby and to the slot screen, which takes only that of
// its own room.
void CPacketHandler::ProcessNotifySlotJackPot(CPacket& packet) {
    const int rooms = packet.ReadCount(kDoubleSize);
    for (int room = 1; room <= rooms; ++room) {
        const double jackpot = packet.ReadDouble();
        CGui::Inst().Lobby().SetJackpot(room, jackpot);
        Screen().SetJackpot(room, jackpot);
    }
}

void CPacketHandler::ProcessGameSlotJackPot(CPacket& packet) {
    // The jackpots lead this message in the same form, so they must be read before the free spins.
    // The line flags are read only after a positive count.
    ProcessNotifySlotJackPot(packet);
    const int freeSpins = packet.ReadInt();
    Screen().SetFreeSpins(freeSpins, freeSpins > 0 ? ReadInts(packet) : std::vector<int>());
}

void CPacketHandler::ProcessSlotQuay(CPacket& packet) {
    CSlotSpin spin = slot::ReadSpin(packet);
    // Playback starts by asking for the first result, so an answer without results must not reach
    // PlaySpin.
    if (!spin.results.empty()) Screen().PlaySpin(std::move(spin));
}

void CPacketHandler::ProcessSlotGamex2(CPacket& packet) {
    const int choice = packet.ReadInt();
    const bool won = packet.ReadFlag();
    const int doubling = packet.ReadInt();
    const double amount = packet.ReadDouble();
    if (choice == slot::kGambleStop) Screen().Gamble().Close();
    if (choice == 1 || choice == 2) Screen().Gamble().Showx2Select(choice, won, amount, doubling);

    const double gold = packet.ReadDouble();
    // CGrSlotGame::Credit adds a win only while its spin's stamp is the newest, so the balance set
    // here takes a stamp of its own.
    StampBalance();
    CGui::Inst().SetTaiXiuGold(gold);
    SetAccountGold(gold);
}

void CPacketHandler::ProcessTopSlot(CPacket& packet) {
    Screen().Lists().UpdateTOP(ReadRows<slot::TopRow>(packet, slot::kListRows));
}

void CPacketHandler::ProcessMeSlot(CPacket& packet) {
    Screen().Lists().UpdateME(ReadRows<slot::LogRow>(packet, slot::kListRows));
}
