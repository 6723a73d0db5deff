/*
 * Turns the server's messages into changes of the per-chair records and has the table show them.
 * In a round the cards are dealt into the hands, the local player moves his into an arrangement
 * and sends it, and the server's messages then mark players as done, reveal their cards and bring
 * the results. Packets are read in sequence, so each row must be consumed to its end before the
 * next. A snapshot rebuilds the same records for somebody who arrives in the middle of a round.
 */
#include "rules/maubinh/game.h"

#include "core/common/common.h"
#include "core/net/message_type.h"
#include "core/net/socket.h"
#include "core/services/sound.h"
#include "rules/shared/card_wire.h"
#include "rules/shared/round_result.h"
#include "tables/maubinh/table.h"
#include "tables/shared/card_holder.h"
#include "ui/gui.h"

namespace {

// A progress row has a player, a done flag, a busted flag and a bust reason. On rejoining, the
// local player's row is followed by his cards, which are not counted here.
constexpr int kProgressRowSize = 4 * kIntSize;

CGrBinh& Table() {
    return CGui::Inst().Binh();
}

}  // namespace

void CBinhClient::PlaceAll() {
    arrangement.AddSet(hand);
    hand.Reset();
}

void CBinhClient::TakeAllBack() {
    hand.AddSet(arrangement);
    arrangement.Reset();
}

CBinhGame::CBinhGame() : CGameLogic(GameId::kMauBinh), records_(*this) {}

void CBinhGame::OnReceive(CPacket& packet) {
    switch (packet.Type()) {
        case MT_GAME_DATA: return ProcessBinhGameData(packet);
        case MT_VIEWER_DATA: return ProcessViewerData(packet);
        case MT_BINH_SET_CARD: return ProcessBinhSetCard(packet);
        case MT_BINH_DOWN_CARD: return ProcessBinhDownCard(packet);
        case MT_BINH_OPEN_CARD: return ProcessBinhOpenCard(packet);
        case MT_BINH_GAME_RESULT: return ProcessBinhGameResult(packet);
        case MT_BINH_NOTIFY_DOWN_CARD: return ProcessBinhNotifyDownCard(packet);
        default: return;
    }
}

void CBinhGame::SetGameStage(int newStage, int time) {
    stage = newStage;
    stageTime = static_cast<float>(time);
    if (stage == kStageWaiting) {
        // The records are emptied before the screen is reset, so the table never resets over the
        // last round's cards.
        ResetData();
        Table().Reset();
    } else if (stage == binh::kStageArranging || stage == kStageResult) {
        Table().ShowTimePlay(stageTime);
    }
}

void CBinhGame::ResetData() {
    CGameLogic::ResetData();
    records_.Reset();
}

bool CBinhGame::CanArrange() const {
    // IsPlaying is asked before me is dereferenced. Once done is set, the cards can no longer be
    // arranged, even if the stage still runs.
    return IsPlaying() && !records_[*me].done && stage == binh::kStageArranging;
}

void CBinhGame::ArrangeCard(SortMode mode) {
    CBinhClient* mine = MyRecord();
    if (!mine) return;
    if (mode == SortMode::kByValue) return mine->hand.SortByValue();
    binh::SortByColor(mine->hand);
}

void CBinhGame::RequestBinhDownCard(binh::SpecialWin declared) {
    const CBinhClient* mine = MyRecord();
    if (!mine) return;
    CPacket request(MT_BINH_DOWN_CARD);
    // The declaration goes first, then two card lists in one packet: the placed cards and those
    // still in the hand.
    WriteCards(request.WriteInt(static_cast<int>(declared)), mine->arrangement);
    CSocket::Inst().Send(WriteCards(request, mine->hand));
}

void CBinhGame::RequestBinhContinuePlay() {
    CSocket::Inst().Send(CPacket(MT_REQUEST_BINH_CONTINUE_PLAY));
}

void CBinhGame::ProcessBinhSetCard(CPacket& packet) {
    ResetData();
    const int count = std::min(packet.ReadInt(), binh::kHandSize);
    for (const CGameClient& player : Players()) {
        // Cards are read for the local player alone, and the others get as many hidden ones. For a
        // watcher me is null, so everybody's cards are hidden.
        records_[player].hand = &player == me ? ReadCards(packet, count) : CCardSet::Hidden(count);
    }
    Table().SetCard();
    CSound::PlaySound("sound/sound_deal_10.mp3");
}

void CBinhGame::ProcessBinhDownCard(CPacket& packet) {
    CBinhClient* mine = MyRecord();
    if (!mine) return;
    packet.Skip(kIntSize);  // the declaration
    // The arrangement from the server replaces the local one. The hand is emptied with it, or the
    // same cards would be held twice.
    mine->arrangement = ReadCards(packet, binh::kHandSize);
    mine->hand.Reset();
    mine->done = true;
    Table().ArrangeDownCardBinh();
    Table().HideButtonControl();
}

void CBinhGame::ProcessBinhNotifyDownCard(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    if (!player) return;
    CBinhClient& record = records_[*player];
    record.done = true;
    record.busted = packet.ReadFlag();
    Table().ShowDone(*player, record.busted);
}

void CBinhGame::ProcessBinhOpenCard(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    if (!player) return;
    CBinhClient& record = records_[*player];
    // The cards now belong in the revealed set alone, so both earlier places are cleared, whether
    // or not the player had finished arranging.
    record.hand.Reset();
    record.arrangement.Reset();
    record.done = true;
    record.revealed = ReadCards(packet, binh::kHandSize);
    // The flag is read whoever the player is, since the busted flag and the reason follow it. Only
    // the local player gets the question.
    if (const bool asks = packet.ReadFlag(); asks && player == me) {
        CGui::Inst().ShowPopupConfirm("Bạn có muốn tiếp tục chơi không?", {.id = ConfirmId::kContinueBinh});
    }
    record.busted = packet.ReadFlag();
    record.bustReason = binh::BustReason{packet.ReadInt()};
    Table().ArrangeGroupCardBinh(*player);
    Table().HideButtonControl();
}

void CBinhGame::ProcessBinhGameResult(CPacket& packet) {
    const int count = packet.ReadCount(kIntSize);
    const bool newMatch = packet.ReadFlag();
    for (int rows = count; rows > 0; --rows) {
        // The record of a player who has left ends with his id.
        CGameClient* player = ReadPlayer(packet);
        if (!player) continue;
        StoreResult(*player, records_[*player].result.emplace(binh::ReadResult(packet, player->userId)));
    }
    // A new match starts the count at 1, and any other result adds one. Without a series length
    // the counter is left alone.
    if (seriesLength > 0) seriesCounter = newMatch ? 1 : CCommon::ToInt(seriesCounter + 1.0);
    Table().BinhUpdateClientResult(binh::kFirstChi);  // the clock brings on the others
    Table().RefreshRanking();
}

const CGameClient* CBinhGame::ReadProgress(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    // Initializers in braces are evaluated from left to right, so the order of the fields here is
    // also the order of the reads. Reordering them would misread the row.
    const CBinhClient record{.hand = CCardSet::Hidden(binh::kHandSize),
                             .done = packet.ReadFlag(),
                             .busted = packet.ReadFlag(),
                             .bustReason = binh::BustReason{packet.ReadInt()}};
    // The row has been read in full by now, so a player who is not at the table costs only his
    // record, not the rows after it.
    if (player) records_[*player] = record;
    return player;
}

void CBinhGame::ProcessBinhGameData(CPacket& packet) {
    ResetData();
    const int seconds = packet.ReadInt();
    for (int rows = packet.ReadCount(kProgressRowSize); rows > 0; --rows) {
        const CGameClient* player = ReadProgress(packet);
        if (!player) continue;
        CBinhClient& record = records_[*player];
        if (record.done) Table().ShowDone(*player, record.busted);
        // The local player's cards follow his row and replace the hidden hand that ReadProgress
        // gave him.
        if (player == me) record.hand = ReadCards(packet, binh::kHandSize);
    }
    Table().SetCard3();
    Table().ShowTimePlay(static_cast<float>(seconds));
    Table().HideTimeStart();
}

void CBinhGame::ProcessViewerData(CPacket& packet) {
    Table().ShowTextViewing();
    ResetData();
    CGrCardHolder& cards = CGui::Inst().CardHolder();
    cards.Reset();
    cards.SetVisible(true);

    const int seconds = packet.ReadInt();
    for (int rows = packet.ReadCount(kProgressRowSize); rows > 0; --rows) {
        const CGameClient* player = ReadProgress(packet);
        if (!player) continue;
        // Everybody keeps the hidden hand from ReadProgress here, as no cards are read for a
        // watcher.
        const CBinhClient& record = records_[*player];
        if (record.done || record.busted) Table().ShowDone(*player, record.busted);
        cards.Distribute2(*player);
    }
    Table().ShowTimePlay(static_cast<float>(seconds));
}
