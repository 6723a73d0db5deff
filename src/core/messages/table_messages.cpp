// The messages that are the same at every table: joining and leaving, the players, the stage and the money.

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"
#include "core/services/sound.h"
#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"
#include "ui/top_bar.h"
#include "ui/widgets/time_counter.h"

namespace {

// A row is a user id and an amount, 4 + 8 = 12 bytes. It must match what `ProcessUpdateMoney`
// reads per row, since `ReadCount` divides by it: 30 bytes left allow two rows.
constexpr int kMoneyRowSize = kIntSize + kDoubleSize;
constexpr auto kCannotJoin = "Không thể vào phòng!";

// The values are the server's. An enum class can hold any int, so an unlisted answer survives the
// cast and falls to `default` in the switch.
enum class JoinResult { kSuccess = 0, kFull = 1, kPlaying = 2 };
enum class CreateResult { kSuccess = 0, kNotEnoughGold = 1 };

void ReadTableNumber(CPacket& packet, CGameLogic& table) {
    packet.Skip(kIntSize);
    table.tableNumber = packet.ReadInt();
    packet.Skip(kIntSize);  // the table id
}

// Kept apart from `ReadTableNumber` because a join answer has the stage and one skipped int
// between the two, where a create answer has nothing.
void ReadStakes(CPacket& packet, CGameLogic& table) {
    table.bet = packet.ReadDouble();
    table.seriesLength = packet.ReadInt();
    table.seriesCounter = packet.ReadInt();
}

// Takes over the new table. `CloseTable` runs while the old logic is still installed, and
// `ShowInGame` comes last, when the new logic and the screen state are in place.
void EnterTable(std::unique_ptr<CGameLogic> table) {
    CGui::Inst().CloseTable();
    CGlobal::Inst().SetLogic(std::move(table));
    CGlobal::Inst().screenState = ScreenState::kTable;
    CGui::Inst().ShowInGame();
}

void LeaveTable() {
    CGui& gui = CGui::Inst();
    CSound::PlaySound("sound/RoiPhong.mp3");
    CGlobal::Inst().screenState = ScreenState::kLobby;
    gui.CloseTable();
    gui.ShowLobbyTable();
    gui.Popups().HideLoading();
}

// Reads in wire order, so no line may move. Each string takes its full width however short the
// text is. The user id is not among these fields: the caller has read it already.
void ReadPlayer(CPacket& packet, CGameClient& player) {
    player.banker = packet.ReadFlag();
    player.exp = packet.ReadInt();
    player.gold = packet.ReadDouble();
    player.userName = packet.ReadString(kNameWidth);
    packet.Skip(kIntSize);
    player.displayName = packet.ReadString(kNameWidth);
    player.avatarUrl = packet.ReadString(kUrlWidth);
    player.sex = packet.ReadInt();
}

// Sitting down turns the table, so that those who were there first move to other seats.
void TakeOwnChair(CGameLogic& table, CGameClient& chair) {
    // A repeated message about the player's own chair needs no redraw.
    if (table.me == &chair) return;
    table.me = &chair;
    CGui::Inst().ClearClients();
    for (const CGameClient& player : table.Players()) CGui::Inst().UpdateInGameClient(player);
}

}  // namespace

void CPacketHandler::RequestJoinGame(int tableId) {
    CSocket::Inst().Send(CPacket(MT_JOIN_GAME).WriteInt(tableId).WriteString("", kPasswordWidth));
}

void CPacketHandler::RequestAutoJoinGame() {
    CSocket::Inst().Send(
        CPacket(MT_REQUEST_AUTO_JOIN_GAME).WriteInt(static_cast<int>(CGlobal::Inst().gameId)));
}

void CPacketHandler::RequestQuitGame() {
    CSocket::Inst().Send(CPacket(MT_QUIT_GAME));
}

void CPacketHandler::RequestKick(int userId) {
    CSocket::Inst().Send(CPacket(MT_KICK).WriteInt(userId));
}

void CPacketHandler::RequestInvite(int userId, GameId game) {
    CSocket::Inst().Send(CPacket(MT_REQUEST_INVITE).WriteInt(userId).WriteInt(static_cast<int>(game)));
}

void CPacketHandler::ProcessJoinGameResult(CPacket& packet) {
    CGui& gui = CGui::Inst();
    switch (JoinResult{packet.ReadInt()}) {
        case JoinResult::kSuccess: break;
        case JoinResult::kFull: return gui.ShowPopupOk("Phòng chơi đã đầy!");
        case JoinResult::kPlaying: return gui.ShowPopupOk("Phòng này đang chơi!");
        default: return gui.ShowPopupOk(kCannotJoin);
    }
    // Nothing has changed yet when this yields null, so the player stays where he was and sees a
    // popup.
    std::unique_ptr<CGameLogic> table = CreateLogic(GameId{packet.ReadInt()});
    if (!table) return gui.ShowPopupOk(kCannotJoin);

    ReadTableNumber(packet, *table);
    table->stage = packet.ReadInt();
    packet.Skip(kIntSize);
    ReadStakes(packet, *table);
    // Has to come before the move, which leaves `table` null.
    CGlobal::Inst().gameId = table->gameId;
    EnterTable(std::move(table));
}

void CPacketHandler::ProcessCreateGameResult(CPacket& packet) {
    const auto result = CreateResult{packet.ReadInt()};
    if (result == CreateResult::kNotEnoughGold) {
        // The refusal is laid out like a success: four ints, namely the game and the three of
        // `ReadTableNumber`, and then a double, which here is the gold needed instead of the bet.
        packet.Skip(4 * kIntSize);  // the game and the table
        const std::string needed = CCommon::GoldFormat(packet.ReadDouble());
        return CGui::Inst().ShowPopupOk(fmt::format("Bạn cần ít nhất {} Xu để tạo bàn", needed));
    }
    if (result != CreateResult::kSuccess) return;
    std::unique_ptr<CGameLogic> table = CreateLogic(GameId{packet.ReadInt()});
    if (!table) return CGui::Inst().ShowPopupOk(kCannotJoin);

    ReadTableNumber(packet, *table);
    ReadStakes(packet, *table);
    EnterTable(std::move(table));
}

void CPacketHandler::ProcessGameClientJoin(CPacket& packet) {
    CGameLogic* table = CGlobal::Inst().Logic();
    if (!table) return;
    const int userId = packet.ReadInt();
    packet.Skip(kIntSize);  // the way he came in
    const int chair = packet.ReadInt();
    const bool isHost = packet.ReadFlag();
    // 0 takes a chair and 1 watches. A watcher's message adds no player; if it is about this
    // player, it sets `viewer`, plays the sound and hides the start time.
    const int watching = packet.ReadInt();

    CGui& gui = CGui::Inst();
    const bool isMe = userId == CLobby::Inst().me.userId;
    if (isMe) table->viewer = watching == 1;

    if (CGameClient* player = watching == 0 ? table->AddGameClient(chair) : nullptr) {
        player->userId = userId;
        ReadPlayer(packet, *player);
        if (isHost) table->host = player;
        // Comes before the player is drawn, because the seats on the screen are turned to suit the
        // player's own chair.
        if (isMe) TakeOwnChair(*table, *player);

        // At a table with waiting notices, the first player gets the waiting label, and the second
        // replaces it with the start time.
        if (table->UsesWaitingNotices() && table->GetNumPlayer() > 1) gui.ShowTimeStart();
        gui.UpdateInGameClient(*player);
        gui.ShowWaitingLabel(table->UsesWaitingNotices() && table->GetNumPlayer() == 1);
        table->UpdateClientJoinGame(*player);
    }
    CSound::PlaySound("sound/VaoPhong.mp3");
    // Undoes the `ShowTimeStart` above for someone who only watches.
    if (table->viewer) gui.HideTimeStart();
}

void CPacketHandler::ProcessGameClientLeft(CPacket& packet) {
    CGameLogic* table = CGlobal::Inst().Logic();
    if (!table) return;
    const int userId = packet.ReadInt();
    if (userId == CLobby::Inst().me.userId) return LeaveTable();

    const CGameClient* leaver = table->GetGameClientById(userId);
    if (!leaver) return;
    // The seat is looked up before the removal and hidden after it. `leaver` is used after it too,
    // so `RemoveGameClient` must leave that object in place.
    const int seat = table->SeatOf(*leaver);
    table->RemoveGameClient(userId);

    CGui& gui = CGui::Inst();
    gui.HideInGameClient(seat);
    table->UpdateClientLeftGame(*leaver);
    const bool alone = table->GetNumPlayer() == 1;
    gui.ShowWaitingLabel(table->UsesWaitingNotices() && alone);
    if (!alone) return;
    gui.StartCountdown().Hide();
    if (table->stage == CGameLogic::kStageWaiting) gui.HideAllTimeTurn();
}

void CPacketHandler::ProcessSetHost(CPacket& packet) {
    CGameLogic* table = CGlobal::Inst().Logic();
    if (!table) return;
    // This is the table's own `ReadPlayer`, not the local one that fills in a player's fields.
    table->host = table->ReadPlayer(packet);
    CGui::Inst().ShowIconHome(table->host);
}

void CPacketHandler::ProcessSetGameStage(CPacket& packet) {
    CGameLogic* table = CGlobal::Inst().Logic();
    if (!table) return;
    const int stage = packet.ReadInt();
    const int time = packet.ReadInt();
    table->SetGameStage(stage, time);
    if (stage != CGameLogic::kStageWaiting) CGui::Inst().StartCountdown().Hide();
}

void CPacketHandler::ProcessUpdateMoney(CPacket& packet) {
    CGameLogic* table = CGlobal::Inst().Logic();
    if (!table) return;
    for (int rows = packet.ReadCount(kMoneyRowSize); rows > 0; --rows) {
        const int userId = packet.ReadInt();
        const double gold = packet.ReadDouble();
        // Both fields are read before this test, so a row for someone not at the table is passed
        // over and the next row still starts in the right place.
        if (CGameClient* player = table->GetGameClientById(userId)) {
            player->gold = gold;
            CGui::Inst().UpdateInGameClient(*player);
        }
    }
}

void CPacketHandler::ProcessPlayingQuit(CPacket& packet) {
    const bool leavesAfterRound = packet.ReadFlag();
    CGui& gui = CGui::Inst();
    gui.HidePopups();
    gui.TopBar().ShowIconQuit(leavesAfterRound);
    gui.ShowNotifyPopup(leavesAfterRound ? "Bạn vừa đăng ký thoát" : "Bạn vừa huỷ đăng ký thoát");
}
