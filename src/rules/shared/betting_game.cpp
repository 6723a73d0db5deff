/*
 * Reads the messages that the betting games share, and carries them into the chairs' records and
 * onto the screen. Bets, folds and stake lists pass through ShowStake and ShowMove, which the
 * handlers call once the player is known to be at the table. A fold is remembered in the record,
 * and RevealHand later relies on it to keep that hand hidden. Lists are cut to what the packet can
 * still hold, and rows are read whole before their player is looked up.
 */
#include "rules/shared/betting_game.h"

#include "rules/shared/round_result.h"
#include "tables/shared/betting_table.h"
#include "tables/shared/card_holder.h"
#include "ui/gui.h"

CBettingGame::CBettingGame(GameId game, ValueRange values, int fullHand)
    : CGameLogic(game), values_(values), fullHand_(fullHand) {}

CBettingGame::Stake CBettingGame::ReadStake(CPacket& packet) {
    // Braces evaluate from left to right, so the fields are read in the order of Stake's members.
    return {packet.ReadInt(), packet.ReadDouble(), packet.ReadDouble()};
}

CCardSet CBettingGame::ReadHand(CPacket& packet, int count) const {
    CCardSet hand;
    for (int left = std::min(count, packet.BytesLeft() / kCardWireSize); left > 0; --left) {
        hand.Add(ReadCard(packet, values_));
    }
    // The surplus is cut only after it has been read, so the fields behind the hand are still
    // found in their place.
    return hand.Slice(0, fullHand_);
}

std::vector<CBettingGame::Outcome> CBettingGame::ReadOutcomes(CPacket& packet, int rows, int cards) const {
    // The four ints are the id, `won` and the two experience fields, and the doubles are the two
    // gold amounts. The size must match the reads below, or the clamp lets through too many rows
    // or too few.
    const int rowSize = 4 * kIntSize + 2 * kDoubleSize + cards * kCardWireSize;
    std::vector<Outcome> outcomes(std::clamp(rows, 0, packet.BytesLeft() / rowSize));
    for (Outcome& outcome : outcomes) {
        outcome.row.userId = packet.ReadInt();
        outcome.won = packet.ReadInt();
        outcome.row.goldChange = packet.ReadDouble();
        outcome.row.gold = packet.ReadDouble();
        outcome.hand = ReadHand(packet, cards);
        outcome.row.exp = packet.ReadInt();
        outcome.row.expGained = packet.ReadInt();
    }
    return outcomes;
}

void CBettingGame::ShowStake(const CGameClient& player, const Stake& stake) {
    Screen().UpdateGoldBet(SeatOf(player), stake.bet);
    Screen().UpdateGoldClient(player, stake.money);
}

void CBettingGame::ShowMove(const CGameClient& player, BetCode code) {
    if (code == BetCode::kFold) RecordOf(player).folded = true;
    Screen().UpdateClientBet(player, code);
}

const CGameClient* CBettingGame::ProcessCallBet(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    if (!player) return nullptr;
    const BetCode code{packet.ReadInt()};
    const double playerBet = packet.ReadDouble();
    // The bet comes before the money here, unlike in ReadStake, so it is read into a local first.
    // The stake's userId stays 0, so ShowStake has to go by its player argument.
    ShowStake(*player, {.money = packet.ReadDouble(), .bet = playerBet});
    ShowMove(*player, code);
    Screen().UpdateGoldTable(packet.ReadDouble());
    return player;
}

void CBettingGame::ProcessClose(CPacket& packet) {
    // Closing counts as a fold, and no stake or total changes with it.
    if (const CGameClient* player = ReadPlayer(packet)) ShowMove(*player, BetCode::kFold);
}

void CBettingGame::ProcessSetGoldBet(CPacket& packet) {
    for (int rows = packet.ReadCount(kStakeSize); rows > 0; --rows) {
        // The row is read even for a player who is not at the table, because the next row and the
        // total follow it.
        const Stake stake = ReadStake(packet);
        if (const CGameClient* player = GetGameClientById(stake.userId)) ShowStake(*player, stake);
    }
    Screen().UpdateGoldTable(packet.ReadDouble());
}

void CBettingGame::DealHands(const CCardSet& own) {
    for (const CGameClient& player : Players()) {
        // Only the hand is replaced; `opened` and `folded` keep their values.
        RecordOf(player).hand = &player == me ? own : CCardSet::Hidden(own.Size());
    }
}

void CBettingGame::RevealHand(const CGameClient& player, const CCardSet& hand) {
    CBettingClient& record = RecordOf(player);
    record.hand = record.folded ? CCardSet::Hidden(hand.Size()) : hand;
}

void CBettingGame::StoreOutcome(CGameClient& player, const Outcome& outcome, bool won) {
    ResultRow row = outcome.row;
    // A loser's row with 500 is stored as -500.
    if (!won) row.goldChange = -row.goldChange;
    StoreResult(player, row);
}

void CBettingGame::GiveTurn(CGameClient* player, int seconds) {
    // With a null player nobody holds the turn and all timers stay off.
    turnHolder = player;
    Screen().HideAllTimeTurn();
    if (player) Screen().ShowTimeTurn(SeatOf(*player), static_cast<float>(seconds));
}

int CBettingGame::BeginSnapshot(CPacket& packet) {
    // The reset runs before the stage and its time are stored, so it cannot undo them.
    ResetData();
    stage = packet.ReadInt();
    const int seconds = packet.ReadInt();
    stageTime = static_cast<float>(seconds);

    CGrCardHolder& cards = CGui::Inst().CardHolder();
    cards.Reset();
    cards.SetVisible(true);
    cards.EnableInput();
    return seconds;
}
