// The lobby: its configuration, the table lists, and the ways to a table and back.
#include "standin/server.h"
#include "standin/table.h"
#include "standin/table_messages.h"

namespace standin {
namespace {

constexpr std::string_view kSupportPhone = "1900 0000";
constexpr int kSupportPhoneWidth = 20;

// The lobby's game buttons in the order of the grid: Tiến Lên, Phỏm, Sâm, Mậu Binh, Chắn, Ba Cây, Liêng,
// Xì Tố, Xóc Đĩa and the game that is yet to come.
constexpr std::array kButtonOrder = {4, 5, 3, 10, 6, 2, 8, 7, 9, 1};

enum JoinRefusal { kTableFull = 1, kCannotJoin = 3 };
enum ErrorCode { kTooLittleGold = 3, kNoTableFits = 5, kWrongPassword = 13 };

void SendConfiguration(const Server& server, Account& player) {
    player.Send(CPacket(MT_CONFIG_INFO)
                    .WriteString(kSupportPhone, kSupportPhoneWidth)
                    .WriteInt(server.options.displayRatio)
                    .WriteInt(static_cast<int>(server.options.listMode)));

    CPacket order(MT_GAME_ORDER);
    order.WriteInt(kButtonOrder.size());
    for (const int button : kButtonOrder) order.WriteInt(button);
    player.Send(order);
}

void SendTableList(Server& server, Account& player, CPacket& request) {
    const int game = request.ReadInt();
    const std::vector<Table*> tables = server.tables.Of(static_cast<GameId>(game));
    CPacket list(MT_LOBBY_INFO);
    list.WriteInt(0 /*result*/).WriteInt(game).WriteInt(std::ssize(tables));
    for (const Table* table : tables) {
        list.WriteInt(table->Id())
            .WriteByte(0 /*kind*/)
            .WriteByte(table->Guests())
            .WriteByte(table->Chairs());
        list.WriteInt(table->Bet()).WriteInt(table->IsLocked()).WriteInt(table->MinimumGold());
    }
    player.Send(list.WriteDouble(player.gold));
}

CPacket JoinRefused(JoinRefusal reason) {
    return JoinResult({.result = reason});
}

CPacket Error(ErrorCode code) {
    return CPacket(MT_NOTIFY_ERROR).WriteInt(code);
}

// Someone who accepts an invitation at a table changes tables, unless a round holds him there.
bool FreeFromTable(Account& player) {
    if (player.table && !player.table->IsPlaying(player)) player.table->Leave(player);
    return !player.table;
}

void Join(Server& server, Account& player, CPacket& request) {
    Table* table = server.tables.Find(request.ReadInt());
    if (!table) return player.Send(JoinRefused(kCannotJoin));
    if (table->IsLocked()) return player.Send(Error(kWrongPassword));
    if (table->IsFull()) return player.Send(JoinRefused(kTableFull));
    if (player.gold < table->MinimumGold()) {
        return player.Send(Error(kTooLittleGold).WriteDouble(table->MinimumGold()));
    }
    if (!FreeFromTable(player)) return player.Send(JoinRefused(kCannotJoin));
    table->Join(player);
}

void PlayNow(Server& server, Account& player, CPacket& request) {
    for (Table* table : server.tables.Of(static_cast<GameId>(request.ReadInt()))) {
        const bool fits = !table->IsLocked() && !table->IsFull() && player.gold >= table->MinimumGold();
        if (fits && FreeFromTable(player)) return table->Join(player);
    }
    player.Send(Error(kNoTableFits));
}

void Quit(Account& player, CPacket& /*request*/) {
    if (player.table) player.table->AskToLeave(player);
}

void Kick(Account& player, CPacket& request) {
    if (player.table) player.table->AskToKick(player, request.ReadInt());
}

}  // namespace

void AddLobby(Server& server) {
    server.OnLogin(std::bind_front(SendConfiguration, std::ref(server)));
    server.On(MT_REQUEST_LOBBY_INFO, std::bind_front(SendTableList, std::ref(server)));
    server.On(MT_JOIN_GAME, std::bind_front(Join, std::ref(server)));
    server.On(MT_REQUEST_AUTO_JOIN_GAME, std::bind_front(PlayNow, std::ref(server)));
    server.On(MT_QUIT_GAME, Quit);
    server.On(MT_KICK, Kick);
}

}  // namespace standin
