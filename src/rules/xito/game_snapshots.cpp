// A hand that is already running, as a player gets it on rejoining and on coming to watch.

#include "rules/xito/game.h"
#include "rules/xito/messages.h"
#include "tables/xito/table.h"
#include "ui/gui.h"

using betting::kStageBetting;
using betting::kStageDealing;
using betting::kStageDealingMore;

namespace {

// These are the stages whose snapshot rows describe bettors. ReadSnapshot parses by this test and
// ProcessViewerData refreshes by it, so a stage added here changes both.
bool HasBets(int stage) {
    return stage == kStageBetting || stage == kStageDealingMore || stage == xito::kStageSqueezing;
}

}  // namespace

void CXiToGame::ProcessXiToGameData(CPacket& packet) {
    const int seconds = ReadSnapshot(packet, Snapshot::kRejoining);
    if (stage == kStageBetting) {
        // This integer lies between the rows and the turn options, so it has to be skipped or
        // ReadTurnOptions would start four bytes early.
        packet.Skip(kIntSize);  // spare
        ReadTurnOptions(packet);
    }
    // It also lays out the local player's choice or squeeze, if he has that before him.
    SetGameStage(stage, seconds);
    Screen().HideTimeStart();
}

void CXiToGame::ProcessViewerData(CPacket& packet) {
    Screen().ShowTextViewing();
    ReadSnapshot(packet, Snapshot::kWatching);
    if (HasBets(stage)) CGui::Inst().XiTo().XiToUpdateGoldFollow(0);
}

// Reads the fields strictly in packet order and hands back the seconds for the caller's countdown.
// A stage in neither group leaves its rows unread.
int CXiToGame::ReadSnapshot(CPacket& packet, Snapshot kind) {
    const int seconds = BeginSnapshot(packet);
    int rows = packet.ReadCount(kIntSize);
    if (stage == kStageDealing || stage == xito::kStageChoosing) {
        for (; rows > 0; --rows) ReadFirstCards(packet, kind);
    } else if (HasBets(stage)) {
        // Only the betting stage carries the player on turn here. Reading him in another stage
        // would shift the gold and everything after it.
        if (stage == kStageBetting) GiveTurn(ReadPlayer(packet), seconds);
        Screen().UpdateGoldTable(packet.ReadDouble());
        const int cards = packet.ReadInt();
        // The row count alone is not relied on: reading also stops once fewer bytes remain than
        // one stake takes.
        for (; rows > 0 && packet.BytesLeft() >= kStakeSize; --rows) ReadBettor(packet, kind, cards);
    }
    return seconds;
}

void CXiToGame::ReadFirstCards(CPacket& packet, Snapshot kind) {
    const CGameClient* player = ReadPlayer(packet);
    CXiToClient record;
    if (stage == kStageDealing) {
        // While dealing, a row holds nothing but the player, so two hidden cards stand for his
        // hand.
        record.hand = CCardSet::Hidden(xito::kFirstCards);
    } else if (kind == Snapshot::kWatching) {
        // A watcher is sent one card per player. The hidden one goes in first to bring the hand to
        // two.
        record.hand = CCardSet::Hidden(1);
        record.hand.AddSet(ReadHand(packet, 1));
    } else {
        record.opened = packet.ReadInt() != 0;
        record.hand = ReadHand(packet, xito::kFirstCards);
    }
    // The row is read to its end before this test, so an unknown player does not throw off the
    // next row.
    if (player) Restore(*player, record, kind);
}

void CXiToGame::ReadBettor(CPacket& packet, Snapshot kind, int cards) {
    const Stake stake = ReadStake(packet);
    CXiToClient record;
    record.opened = true;
    record.folded = packet.ReadFlag();
    // The order of the operands matters: in the dealing-more stage the packet has no such flag,
    // and the short circuit leaves the next byte for the hand.
    record.fifthOpen = stage != kStageDealingMore && packet.ReadFlag();
    record.hand = ReadHand(packet, cards);

    const CGameClient* player = GetGameClientById(stake.userId);
    if (!player) return;
    ShowStake(*player, stake);
    Restore(*player, record, kind);
}

void CXiToGame::Restore(const CGameClient& player, const CXiToClient& record, Snapshot kind) {
    // The record is stored before the table is called, because the table is given only the player
    // and not his hand.
    records_[player] = record;
    CGrXiTo& table = CGui::Inst().XiTo();
    kind == Snapshot::kWatching ? table.XiToSetCardView(player) : table.DistributeXiTo(player);
}
