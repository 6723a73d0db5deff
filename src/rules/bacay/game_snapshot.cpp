// Rebuilding a running round, for a player who comes back to it or comes to watch.

#include "core/common/common.h"
#include "core/state/lobby.h"
#include "rules/bacay/game.h"
#include "tables/bacay/table.h"
#include "tables/shared/card_holder.h"
#include "ui/gui.h"

namespace {

CGrBaCay& Table() {
    return CGui::Inst().BaCay();
}

}  // namespace

// Passing the local player's id makes RestoreRound read the seated layout. If that fails, input is
// not enabled here and the start countdown is left as it is.
void CBaCayGame::ProcessGameData(CPacket& packet) {
    if (!RestoreRound(packet, CLobby::Inst().me.userId)) return;
    CGui::Inst().CardHolder().EnableInput();
    Table().HideTimeStart();
}

void CBaCayGame::ProcessViewerData(CPacket& packet) {
    Table().ShowTextViewing();
    RestoreRound(packet, std::nullopt);
}

// Reads the whole snapshot before it sets a banker or deals, so a round with an unknown player is
// not half restored. On false, the old round has already been cleared and `stage` already holds
// the new value.
bool CBaCayGame::RestoreRound(CPacket& packet, std::optional<int> myId) {
    ResetData();
    CGrCardHolder& cards = CGui::Inst().CardHolder();
    cards.Reset();
    cards.SetVisible(true);

    stage = packet.ReadInt();
    // The product is formed in double, so a large number of seconds cannot overflow an int: 15
    // becomes 15000.
    const int time = CCommon::ToInt(static_cast<double>(packet.ReadInt()) * bacay::kMillisecondsPerSecond);
    const bacay::Snapshot snapshot = bacay::ReadSnapshot(packet, stage, playersInRound_, myId);
    const auto isHere = [this](int userId) { return GetGameClientById(userId) != nullptr; };
    // A snapshot of the banker draw names no banker, and the empty id passes this test.
    const bool allHere = (!snapshot.bankerId || isHere(*snapshot.bankerId)) &&
                         std::ranges::all_of(snapshot.players, isHere, &bacay::Snapshot::Player::userId);
    if (allHere && snapshot.bankerId) SetBanker(*GetGameClientById(*snapshot.bankerId));
    // The stage comes before the players, because the betting starts everybody at the table bet. A viewer
    // enters it in any case.
    if (allHere || !myId) SetGameStage(stage, time);
    if (!allHere) return false;

    for (const bacay::Snapshot::Player& entry : snapshot.players) RestorePlayer(entry, myId.has_value());
    for (const bacay::SideBet& sideBet : snapshot.sideBets) RestoreSideBet(sideBet);
    if (stage == bacay::kStageSqueezing) Table().DisableButtonBet();
    if (stage == bacay::kStageBankerDraw) {
        Table().BaCayOpenBankerCard();
        Table().BaCayShowBanker();
    }
    return true;
}

// The lookup is dereferenced without a test, because RestoreRound has already found every listed
// player.
void CBaCayGame::RestorePlayer(const bacay::Snapshot::Player& entry, bool seated) {
    const CGameClient& player = *GetGameClientById(entry.userId);
    records_[player].hand = entry.hand;
    Table().DistributeBaCay(player, seated);
    // During the draw ReadDrawingPlayer fills in just the id and one card, so there is no bet to
    // show.
    if (stage == bacay::kStageBankerDraw) return;

    if (&player == me) records_[player].bet = entry.bet;
    Table().BaCayShowBetClient(player, entry.bet);
    if (entry.opened) OpenHand(player);
}

// The check in RestoreRound covers the banker and the listed players but not `otherId`, so a bet
// with somebody unknown is dropped here.
void CBaCayGame::RestoreSideBet(const bacay::SideBet& sideBet) {
    const CGameClient* other = GetGameClientById(sideBet.otherId);
    if (!other) return;
    // The panel shows multiples of the table bet: 3000 at a table bet of 1000 is shown as 3.
    Table().SideBets().ShowBet(CGrBaCaySideBets::ColumnOf(sideBet.kind), sideBet.row, SeatOf(*other),
                               bacay::GetMultiplier(sideBet.amount, bet));
    if (sideBet.taken) Table().MarkSideBetPlaced(sideBet.kind, *other);
}
