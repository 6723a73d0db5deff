// A hand that is already running, as a player gets it on rejoining and on coming to watch.

#include "core/state/lobby.h"
#include "platform/log.h"
#include "rules/lieng/game.h"
#include "rules/lieng/hands.h"
#include "rules/lieng/messages.h"
#include "tables/lieng/table.h"
#include "ui/gui.h"

using betting::kStageBetting;
using lieng::kHandSize;
using lieng::kStageBuyingIn;
using lieng::kStageSqueezing;

namespace {

// The stages in which a snapshot has a table total and player rows worth reading. In any other
// stage both snapshot readers stop reading after the row count.
bool HasCardsOut(int stage) {
    return stage == betting::kStageDealing || stage == kStageSqueezing || stage == kStageBetting ||
           stage == kStageBuyingIn || stage == betting::kStageDealingMore;
}

}  // namespace

void CLiengGame::ProcessLiengGameData(CPacket& packet) {
    const int seconds = BeginSnapshot(packet);
    int rows = packet.ReadCount(kStakeSize);
    if (stage == kStageBetting) {
        // The betting layout puts the turn holder first and has the total among the turn options
        // after the rows, so it cannot share the reads of the branch below.
        ReadRejoinedBetting(packet, rows, seconds);
    } else if (HasCardsOut(stage)) {
        Screen().UpdateGoldTable(packet.ReadDouble());
        for (; rows > 0; --rows) ReadRejoinedPlayer(packet);
    }
    // It also opens the local player's cards for betting, or stacks them for his squeeze.
    SetGameStage(stage, seconds);
    Screen().HideTimeStart();
}

void CLiengGame::ReadRejoinedBetting(CPacket& packet, int rows, int seconds) {
    GiveTurn(ReadPlayer(packet), seconds);
    if (turnHolder) platform::Log("SlotTurn === {}", SeatOf(*turnHolder));
    packet.Skip(kDoubleSize);  // the table total, which comes again below
    for (; rows > 0; --rows) ReadRejoinedPlayer(packet);

    TurnOptions options;
    Screen().UpdateGoldTable(ReadTurnOptions(packet, options));
    // The options are read even when the local player is out, because the table total lies among
    // them. Only the controls depend on his playing.
    if (IsPlaying()) OfferControls(options);
}

void CLiengGame::ReadRejoinedPlayer(CPacket& packet) {
    const Stake stake = ReadStake(packet);
    CLiengClient record;
    record.inHand = packet.ReadFlag();
    // The row's layout depends on the stage: squeezing adds an opened flag, betting and buying in
    // add a folded flag, and dealing adds neither.
    if (stage == kStageSqueezing) record.opened = packet.ReadFlag();
    if (stage == kStageBetting || stage == kStageBuyingIn) record.folded = packet.ReadFlag();
    // While buying in, every row carries its cards; otherwise only the local player's does. The
    // test uses the id from the row, so it works before the player is looked up.
    const bool hasCards = stage == kStageBuyingIn || stake.userId == CLobby::Inst().me.userId;
    record.hand = hasCards ? ReadHand(packet, kHandSize) : CCardSet::Hidden(kHandSize);

    const CGameClient* player = GetGameClientById(stake.userId);
    // An unknown player is dropped only here, after his whole row has been read, so that the next
    // row starts in the right place.
    if (!player) return;
    records_[*player] = record;
    ShowStake(*player, stake);
    CGrLieng& table = CGui::Inst().Lieng();
    table.DistributeLieng(*player);
    if (player == me && record.opened) table.LiengOpenCard();
}

void CLiengGame::ProcessViewerData(CPacket& packet) {
    Screen().ShowTextViewing();
    const int seconds = BeginSnapshot(packet);
    int rows = packet.ReadCount(kStakeSize);
    SetGameStage(stage, seconds);
    if (!HasCardsOut(stage)) return;

    // The turn holder is in the packet only while betting, and stands before the total.
    if (stage == kStageBetting) GiveTurn(ReadPlayer(packet), seconds);
    Screen().UpdateGoldTable(packet.ReadDouble());
    for (; rows > 0; --rows) ReadWatchedPlayer(packet);
}

void CLiengGame::ReadWatchedPlayer(CPacket& packet) {
    const Stake stake = ReadStake(packet);
    // The flag is in the row only while betting, and the short circuit keeps other stages from
    // reading it.
    const bool folded = stage == kStageBetting && packet.ReadFlag();
    const CGameClient* player = GetGameClientById(stake.userId);
    if (!player) return;
    // Only these two fields are set, where a rejoining player's snapshot replaces the whole
    // record.
    records_[*player].folded = folded;
    records_[*player].hand = CCardSet::Hidden(kHandSize);
    ShowStake(*player, stake);
    CGui::Inst().Lieng().Distribute2(*player);
}
