/*
 * Turns the server's messages into calls on the table and on the shared base class, and sends the
 * local player's moves. Stage changes set which buttons and time bars show, and later messages
 * adjust them. Two messages bring a running round at once, one for a player who returns and one
 * for a watcher: both begin a snapshot, read the number of players, and let `stage` decide what
 * else is read. The order of the reads is the layout of the packet, so it can't be changed here
 * alone.
 */
#include "rules/sam/game.h"

#include "core/net/message_type.h"
#include "core/net/socket.h"
#include "core/services/sound.h"
#include "rules/sam/messages.h"
#include "rules/sam/plays.h"
#include "tables/sam/table.h"
#include "ui/gui.h"

namespace {

CGrSam& Table() {
    return CGui::Inst().Sam();
}

}  // namespace

// `Table()` runs before the base is built, so the GUI must be able to give its table by then.
CGameSam::CGameSam() : CSheddingGame(GameId::kSam, Table(), sam::kHandSize, sam::SortByColor) {}

void CGameSam::OnReceive(CPacket& packet) {
    switch (packet.Type()) {
        case MT_GAME_DATA: ProcessSamGameData(packet); break;
        case MT_VIEWER_DATA: ProcessViewerData(packet); break;
        case MT_SAM_SET_CARD:
            Table().HideButtonControl();
            ProcessSetCard(packet);
            break;
        case MT_SAM_REGISTER: ProcessSamRegister(packet); break;
        case MT_SAM_SET_TURN: ProcessSamSetTurn(packet); break;
        case MT_SAM_PUT_CARD: ProcessPutCard(packet); break;
        case MT_SAM_LEFT_TURN: ProcessLeftTurn(packet); break;
        case MT_SAM_OPEN_CARD: ProcessOpenCard(packet); break;
        case MT_SAM_GAME_RESULT: ProcessSamGameResult(packet); break;
        // This type is named but changes nothing, the same as an unknown one.
        case MT_SAM_CLIENT_RESULT:
        default: break;
    }
}

void CGameSam::OnStageEntered() {
    switch (stage) {
        case sam::kStageDeclaring:
            // A watcher gets no button to declare, while the turn buttons are disabled for him as
            // well.
            if (!viewer) {
                Table().ShowButtonRegister(stageTime);
                Table().SetButtonSortCardNormal();
            }
            Table().SetTurnButtonsDisable();
            break;
        case sam::kStagePlaying:
            Table().HideTimeBar();
            Table().HideButtonRegister();
            break;
        case kStageResult: Table().HideTimeBar(); break;
        default: break;
    }
}

void CGameSam::RequestSamRegister() {
    // This only sends. The sign at the seat appears when the server's own message reaches
    // `ProcessSamRegister`.
    CSocket::Inst().Send(CPacket(MT_SAM_REQUEST_REGISTER));
}

void CGameSam::RequestLeftSamRegister() {
    CSocket::Inst().Send(CPacket(MT_REQUEST_LEFT_SAM_REGISTER));
}

void CGameSam::RequestSamPutCard(const CCardSet& cards) {
    SendPlay(MT_SAM_REQUEST_PUT_CARD, cards);
}

void CGameSam::RequestSamLeftTurn() {
    CSocket::Inst().Send(CPacket(MT_SAM_REQUEST_LEFT_TURN));
}

void CGameSam::ProcessSamSetTurn(CPacket& packet) {
    if (!ReadTurn(packet)) return;
    if (!IsMyTurn()) return Table().SetTurnButtonsDisable();
    Table().ShowButtonControl();
    // The flag is read only on the local player's turn. If he leads, he can't leave the turn, so
    // that button is disabled once the controls are shown.
    if (const bool leads = packet.ReadFlag(); leads) Table().SetButtonLeftTurnDisable();
    CSound::PlaySound("sound/txwj.mp3");
}

// Null if the declarer isn't at the table. `OnReceive` drops the result, while `ReadDeclarers`
// uses it to see whether the local player has declared.
const CGameClient* CGameSam::ProcessSamRegister(CPacket& packet) {
    const CGameClient* declarer = ReadPlayer(packet);
    if (declarer) Table().ShowRegister(SeatOf(*declarer));
    return declarer;
}

void CGameSam::ProcessSamGameResult(CPacket& packet) {
    ReadResults(packet);
    Table().HideAllRegister();
    const auto declaration = sam::Declaration{packet.ReadInt()};
    // A further int is read only after a success. A value that is neither success nor failure
    // shows nothing.
    if (declaration == sam::Declaration::kSucceeded) Table().ShowSamSuccess(packet.ReadInt());
    if (declaration == sam::Declaration::kFailed) Table().ShowSamFail();
    Table().HideAllTimeTurn();
    Table().HideButtonControl();
    Table().RefreshRanking();
}

void CGameSam::ProcessSamGameData(CPacket& packet) {
    BeginSnapshot(Snapshot::kRejoining);
    const int players = ReadPlayerCount(packet);
    switch (stage) {
        case sam::kStageDealt:
            ReadHands(packet, players, Snapshot::kRejoining, /*fullHands=*/true);
            if (me && !MyHand().IsEmpty()) Table().ShowButtonControl();
            break;
        case sam::kStageDeclaring:
            // The seconds stand before the hands, and in this stage alone. `ProcessViewerData`
            // reads none and shows a time bar without them.
            stageTime = static_cast<float>(packet.ReadInt());
            ReadHands(packet, players, Snapshot::kRejoining);
            Table().ShowButtonRegister(stageTime);
            Table().SetButtonSortCardNormal();
            // This has to follow `ShowButtonRegister`: if the local player has already declared,
            // it hides the button again.
            ReadDeclarers(packet);
            break;
        case sam::kStagePlaying:
            ReadHands(packet, players, Snapshot::kRejoining);
            ReadTrick(packet, Snapshot::kRejoining);
            break;
        default: break;
    }
}

void CGameSam::ProcessViewerData(CPacket& packet) {
    BeginSnapshot(Snapshot::kWatching);
    const int players = ReadPlayerCount(packet);
    switch (stage) {
        case sam::kStageDealt: ReadHands(packet, players, Snapshot::kWatching, /*fullHands=*/true); break;
        case sam::kStageDeclaring:
            ReadHands(packet, players, Snapshot::kWatching);
            ReadDeclarers(packet);
            Table().ShowWatchedTimeBar();
            break;
        case sam::kStagePlaying:
            ReadHands(packet, players, Snapshot::kWatching);
            ReadTrick(packet, Snapshot::kWatching);
            break;
        default: break;
    }
}

void CGameSam::ReadDeclarers(CPacket& packet) {
    for (int left = ReadPlayerCount(packet); left > 0; --left) {
        const CGameClient* declarer = ProcessSamRegister(packet);
        // Both can be null, when the declarer is unknown and there is no local player, so equality
        // alone wouldn't do.
        if (declarer && declarer == me) Table().HideButtonRegister();
    }
}
