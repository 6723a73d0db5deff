// What fills the lobby: the configuration, the order of the games, a game's tables and the player's money.

#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"

namespace {

constexpr int kSupportPhoneWidth = 20;
// Four integers (the id, the bet, the lock and the least gold) and three single bytes. It has to
// change together with ReadTableRow.
constexpr int kTableRowSize = 4 * kIntSize + 3;

// The fields are read in the order they are sent. Those the lobby does not use are still consumed,
// or the next row would start in the wrong place.
CLobbyGame ReadTableRow(CPacket& packet) {
    CLobbyGame table;
    table.tableId = packet.ReadInt();
    packet.ReadByte();  // the kind of table
    table.players = packet.ReadByte();
    table.maxPlayers = packet.ReadByte();
    table.bet = packet.ReadInt();
    packet.Skip(kIntSize);  // whether it is locked
    table.minGold = packet.ReadInt();
    return table;
}

}  // namespace

void CPacketHandler::RequestLobbyInfo() {
    CSocket::Inst().Send(CPacket(MT_REQUEST_LOBBY_INFO).WriteInt(static_cast<int>(CGlobal::Inst().gameId)));
}

void CPacketHandler::ProcessConfigInfo(CPacket& packet) {
    CGlobal& global = CGlobal::Inst();
    global.supportPhone = packet.ReadString(kSupportPhoneWidth);
    global.displayRatio = packet.ReadInt();
    global.listMode = ListMode{packet.ReadInt()};

    // Any other mode is stored as well, but leaves the lobby's present view alone.
    if (global.listMode == ListMode::kSlotRooms) CGui::Inst().Lobby().ShowSlotGame();
    if (global.listMode == ListMode::kCardGames) CGui::Inst().Lobby().ShowCardGame();
}

void CPacketHandler::ProcessGameOrder(CPacket& packet) {
    const int count = packet.ReadCount(kIntSize);
    // The position in the message is the slot: the first number read goes to slot 0.
    for (int slot = 0; slot < count; ++slot) CGui::Inst().Lobby().SetGameOrder(packet.ReadInt(), slot);
}

void CPacketHandler::ProcessLobbyInfo(CPacket& packet) {
    CGui& gui = CGui::Inst();
    // A refusal ends here, before the current game and the table list are touched.
    if (const bool refused = packet.ReadInt() != 0; refused) return gui.ShowPopupOk("Phòng chơi đã đầy");

    CLobby& lobby = CLobby::Inst();
    CGlobal::Inst().gameId = GameId{packet.ReadInt()};
    // The list takes the new length and each row is then overwritten, so no table of the previous
    // list remains.
    lobby.tables.resize(packet.ReadCount(kTableRowSize));
    for (CLobbyGame& table : lobby.tables) table = ReadTableRow(packet);
    // The gold follows the last row, so it can be read only after the loop.
    lobby.me.gold = packet.ReadDouble();

    // A message or question already on the screen stays for the player to answer.
    if (!gui.Popups().IsMessageOrConfirmShown()) gui.HidePopups();
    gui.ShowLobbyTable();
}

void CPacketHandler::ProcessLobbyInfoProfile(CPacket& packet) {
    CLobbyClient& me = CLobby::Inst().me;
    me.gold = packet.ReadDouble();
    packet.Skip(kIntSize);
    me.secondBalance = packet.ReadDouble();
    CGui::Inst().Lobby().UpdateProfile();
}
