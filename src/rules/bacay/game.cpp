/*
 * Reads the server's packets, keeps what they say in one record per chair and tells the table's
 * screen what to show. The local player's bets are checked against the money of both sides and
 * then merely requested: the records change when the server's answer arrives through OnReceive().
 * ResetData() begins a round, and SetGameStage() switches buttons, popups and countdown as it goes
 * on. Handlers must read the fields in the order they were sent, including those they do not use,
 * or the later ones are misread.
 */
#include "rules/bacay/game.h"

#include "core/common/common.h"
#include "core/net/message_type.h"
#include "core/net/socket.h"
#include "rules/shared/card_wire.h"
#include "rules/shared/round_result.h"
#include "tables/bacay/table.h"
#include "tables/shared/card_holder.h"
#include "ui/gui.h"
#include "ui/widgets/progress_bar.h"

using bacay::SideBetKind;
using Column = CGrBaCaySideBets::Column;

namespace {

constexpr platform::Vec2 kBarInMiddle{568, 390};
constexpr platform::Vec2 kBarInCorner{976, 50};  // clear of the bet popup and the squeeze
// A row of the deal as ProcessBaCaySetCard() reads it: the player's id, then his whole hand.
constexpr int kDealRowSize = kIntSize + bacay::kHandSize * kCardWireSize;
constexpr auto kBankerTitle = "Chương";

CGrBaCay& Table() {
    return CGui::Inst().BaCay();
}

}  // namespace

CBaCayGame::CBaCayGame() : CGameLogic(GameId::kBaCay), records_(*this) {}

void CBaCayGame::OnReceive(CPacket& packet) {
    switch (packet.Type()) {
        case MT_GAME_DATA: return ProcessGameData(packet);
        case MT_VIEWER_DATA: return ProcessViewerData(packet);
        case MT_BA_CAY_START_GAME: return ResetData();
        case MT_BA_CAY_SELECT_BANKER_CARD: return ProcessBaCaySelectBankerCard(packet);
        case MT_BA_CAY_OPEN_BANKER_CARD: return Table().BaCayOpenBankerCard();
        case MT_BA_CAY_SET_BANKER: return ProcessBaCaySetBanker(packet);
        case MT_BA_CAY_BET_GOLD: return ProcessBaCayBetGold(packet);
        case MT_BA_CAY_ACCEPT_BET_CONT: return ProcessBaCayAcceptBetCont(packet);
        case MT_BA_CAY_ACCEPT_BET_FRON: return ProcessBaCayAcceptBetFron(packet);
        case MT_BA_CAY_SET_CARD: return ProcessBaCaySetCard(packet);
        case MT_BA_CAY_OPEN_CARD: return ProcessBaCayOpenCard(packet);
        case MT_BA_CAY_BET_RESULT: return ProcessBaCayBetResult(packet);
        case MT_BA_CAY_GAME_RESULT: return ProcessBaCayGameResult(packet);
        default: return;
    }
}

void CBaCayGame::ResetData() {
    CGameLogic::ResetData();
    records_.Reset();
    // Whoever is seated now is in the round, and his bet starts at the table's until a message
    // replaces it.
    for (const CGameClient& player : Players()) records_[player] = {.inRound = true, .bet = bet};
    // Counted now because players may come and go before ProcessBaCayGameResult() needs the
    // number.
    playersInRound_ = static_cast<int>(std::ranges::distance(Players()));
}

// --- Stages

void CBaCayGame::SetGameStage(int newStage, int time) {
    // Stored before the switch, because ShowCountdown() places the bar by the current stage.
    stage = newStage;
    stageTime = static_cast<float>(time);
    switch (stage) {
        case kStageWaiting: return Table().Reset();
        case bacay::kStageBankerDraw: Table().HideTimeStart(); return ShowCountdown(time, "Chia chương");
        case bacay::kStageBetting: OpenBetting(); return ShowCountdown(time, "Mời đặt cược");
        case bacay::kStageBetsClosed: Table().DisableButtonBet(); return Table().HideBetList();
        case bacay::kStageSqueezing: return ShowCountdown(time, "Nặn bài");
        case kStageResult: return CGui::Inst().ProgressBar().Hide();
        default: return;
    }
}

void CBaCayGame::OpenBetting() {
    // CheckBet() weighs each later bet against these commitments, so they are set before the bet
    // buttons are enabled.
    BaCaySetGoldPay();
    Table().HideTimeStart();
    Table().BaCayEnableButtonBet();
    Table().BaCayShowAllClientBet();
    CGui::Inst().CardHolder().Reset();
}

void CBaCayGame::BaCaySetGoldPay() {
    for (const CGameClient& player : Players()) {
        // The banker must be known by now, since the opening commitment depends on who he is.
        records_[player].committed = bacay::GetOpeningCommitment(player.banker, GetNumPlayer(), bet);
    }
}

void CBaCayGame::ShowCountdown(int milliseconds, const std::string& caption) const {
    // Whole seconds only: 15500 milliseconds show as 15.
    const int seconds = milliseconds / bacay::kMillisecondsPerSecond;
    CGrProgressBar& bar = CGui::Inst().ProgressBar();
    bar.SetPos(viewer || stage == bacay::kStageBankerDraw ? kBarInMiddle : kBarInCorner);
    bar.Show(static_cast<float>(seconds), caption);
}

// --- The banker

const CGameClient* CBaCayGame::GetBanker() const {
    for (const CGameClient& player : Players()) {
        if (player.banker) return &player;
    }
    // Without a banker his side is left out: CheckBet() tests the local player alone, and
    // SetBankerCommitted() does nothing.
    return nullptr;
}

void CBaCayGame::SetBanker(CGameClient& banker) {
    // Comparing addresses marks the new banker and clears everyone else in one pass, so there are
    // never two.
    for (CGameClient& player : Players()) player.banker = &player == &banker;
    Table().BaCayShowIconBanker(banker);
}

void CBaCayGame::SetBankerCommitted(double committed) {
    if (const CGameClient* banker = GetBanker()) records_[*banker].committed = committed;
}

void CBaCayGame::ProcessBaCaySelectBankerCard(CPacket& packet) {
    for (int rows = packet.ReadCount(kIntSize); rows > 0; --rows) {
        // The entry of a player who is not in the round ends with his id.
        const CGameClient* player = ReadPlayer(packet);
        // The marks set by ResetData() thus decide how long a row is. A wrong one would shift the
        // reading of all rows after it.
        if (!player || !records_[*player].inRound) continue;
        // The drawn card stays in the hand until ProcessBaCaySetCard() replaces the hand with the
        // dealt one.
        records_[*player].hand.Add(ReadCard(packet));
        records_[*player].opened = false;
    }
    Table().BaCayShowBanker();
    Table().BaCaySetCardBanker(host);
}

void CBaCayGame::ProcessBaCaySetBanker(CPacket& packet) {
    if (CGameClient* banker = ReadPlayer(packet)) SetBanker(*banker);
}

// --- Bets

bool CBaCayGame::CheckBet(double increase, const CGameClient* opponent,
                          const std::string& opponentName) const {
    if (!me) return true;
    const auto covers = [&](const CGameClient& player, const std::string& name) {
        if (bacay::Purse{player.gold, records_[player].committed}.CanAdd(increase)) return true;
        Table().ShowNotifyPopup(name + " không đủ tiền cược!");
        return false;
    };
    // The opponent is tested first, and a failure ends the test, so at most one message appears
    // even if both are short.
    return (!opponent || covers(*opponent, opponentName)) && covers(*me, "Bạn");
}

void CBaCayGame::RequestBaCaySetBetGold(double amount) {
    // The new bet replaces the old one, so only the difference has to be covered: going from 200
    // to 500 asks for 300 more.
    const double replaced = me ? records_[*me].bet : 0;
    if (!CheckBet(amount - replaced, GetBanker(), kBankerTitle)) return;
    CSocket::Inst().Send(CPacket(MT_REQUEST_BA_CAY_SET_BET_GOLD).WriteDouble(amount));
}

void CBaCayGame::RequestBaCayBetContribute(double amount, const CGameClient& other) {
    // The banker stands against a contribution, not the player it is placed on, so it is the
    // banker's money that is tested.
    if (!CheckBet(amount, GetBanker(), kBankerTitle)) return;
    CSocket::Inst().Send(
        CPacket(MT_REQUEST_BA_CAY_BET_CONTRIBUTE).WriteInt(other.userId).WriteDouble(amount));
}

void CBaCayGame::RequestBaCayBetFrontier(double amount, const CGameClient& other) {
    // A frontier is between the two players alone, so here the other player must cover it and the
    // banker is left out.
    if (!CheckBet(amount, &other, CCommon::GetDisplayName(other.displayName, other.userName))) return;
    CSocket::Inst().Send(CPacket(MT_REQUEST_BA_CAY_BET_FRONTIER).WriteInt(other.userId).WriteDouble(amount));
}

void CBaCayGame::ProcessBaCayBetGold(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    if (!player) return;
    CBaCayClient& record = records_[*player];
    record.bet = packet.ReadDouble();
    // Read even if it is not shown, because the commitments follow it.
    const double shownToOthers = packet.ReadDouble();
    record.committed = packet.ReadDouble();
    SetBankerCommitted(packet.ReadDouble());
    // The record keeps the actual bet. A seated player sees the other figure on the chairs of
    // others; his own chair, and each chair for a viewer, shows the actual bet.
    Table().BaCayShowBetClient(*player, me && player != me ? shownToOthers : record.bet);
}

void CBaCayGame::ProcessBaCayAcceptBetCont(CPacket& packet) {
    const CGameClient* sender = ReadPlayer(packet);
    const CGameClient* receiver = ReadPlayer(packet);
    if (!sender || !receiver) return;
    const int multiplier = bacay::GetMultiplier(packet.ReadDouble(), bet);
    const double receiverBet = packet.ReadDouble();
    const int senderRow = packet.ReadInt();
    const int receiverRow = packet.ReadInt();
    // These are new totals, not increases, so they overwrite the old ones. They are stored for
    // everybody, while the columns below concern only the local player.
    records_[*sender].committed = packet.ReadDouble();
    SetBankerCommitted(packet.ReadDouble());

    // The bet has a separate row number for each side, as it stands in a different column on each
    // one's screen. Neither player is null here, so a viewer, who has no `me`, matches neither.
    if (sender == me) {
        Table().SideBets().ShowBet(Column::kMyContributions, senderRow, SeatOf(*receiver), multiplier);
        Table().MarkSideBetPlaced(SideBetKind::kContribution, *receiver);
    }
    // The receiver gets an entry in his column. Other seated players, the sender among them, see
    // the receiver's new bet at his chair instead.
    if (receiver == me) {
        Table().SideBets().ShowBet(Column::kContributionsToMe, receiverRow, SeatOf(*sender), multiplier);
    } else if (me) {
        Table().BaCayShowBetClient(*receiver, receiverBet);
    }
}

void CBaCayGame::ProcessBaCayAcceptBetFron(CPacket& packet) {
    const CGameClient* sender = ReadPlayer(packet);
    const CGameClient* receiver = ReadPlayer(packet);
    if (!sender || !receiver) return;
    const int multiplier = bacay::GetMultiplier(packet.ReadDouble(), bet);
    const int senderRow = packet.ReadInt();
    const int receiverRow = packet.ReadInt();
    records_[*sender].committed = packet.ReadDouble();
    // The receiver's own commitment changes here, where a contribution changes the banker's.
    records_[*receiver].committed = packet.ReadDouble();

    if (sender == me) {
        Table().SideBets().ShowBet(Column::kFrontiers, senderRow, SeatOf(*receiver), multiplier);
        Table().MarkSideBetPlaced(SideBetKind::kFrontier, *receiver);
    }
    // Both sides list a frontier in the same column, each at his own row.
    if (receiver == me)
        Table().SideBets().ShowBet(Column::kFrontiers, receiverRow, SeatOf(*sender), multiplier);
}

// --- The cards and the result

void CBaCayGame::ProcessBaCaySetCard(CPacket& packet) {
    // The deal is gathered in a copy and taken over only when each row has been read. An unknown
    // player ends it early, with the old records intact and no cards shown.
    PerChair<CBaCayClient> dealt = records_;
    for (int rows = packet.ReadCount(kDealRowSize); rows > 0; --rows) {
        const CGameClient* player = ReadPlayer(packet);
        if (!player) return;
        dealt[*player].hand = bacay::ReadHand(packet);
        dealt[*player].opened = false;
    }
    records_ = dealt;
    Table().SetCard(GetBanker());
}

bool CBaCayGame::CanSqueeze() const {
    // IsPlaying() has to come first, as the record is looked up through `me`.
    return IsPlaying() && !records_[*me].opened && stage == bacay::kStageSqueezing;
}

void CBaCayGame::RequestBaCayOpenCard() {
    // This only asks. The hand opens when the server's message reaches ProcessBaCayOpenCard().
    CSocket::Inst().Send(CPacket(MT_REQUEST_BA_CAY_OPEN_CARD));
}

void CBaCayGame::OpenHand(const CGameClient& player) {
    // For the local player this also ends the squeeze, since CanSqueeze() wants an unopened hand.
    records_[player].opened = true;
    Table().BaCayOpenCard(player);
}

void CBaCayGame::ProcessBaCayOpenCard(CPacket& packet) {
    if (const CGameClient* player = ReadPlayer(packet)) OpenHand(*player);
}

void CBaCayGame::ProcessBaCayBetResult(CPacket& packet) {
    if (!IsPlaying()) return;
    for (int records = packet.ReadCount(2 * kIntSize); records > 0; --records) {
        const bool mine = packet.ReadInt() == me->userId;
        // The side bets of other players are read as well, to reach the next record, but only the
        // local player's are shown. One whose other side has left the table is passed over, for
        // want of a seat to show.
        for (const bacay::SideBet& sideBet : bacay::ReadSideBetResults(packet)) {
            const CGameClient* other = GetGameClientById(sideBet.otherId);
            if (!mine || !other) continue;
            Table().SideBets().ShowResult(CGrBaCaySideBets::ColumnOf(sideBet.kind), sideBet.row,
                                          SeatOf(*other), bacay::GetMultiplier(sideBet.amount, bet),
                                          sideBet.won);
        }
    }
}

// There is a row for everybody who began the round, whoever has come or gone since.
void CBaCayGame::ProcessBaCayGameResult(CPacket& packet) {
    packet.Skip(kIntSize);  // spare
    // The smaller count wins: five players at the start but bytes for four whole rows give four.
    // Bytes beyond the expected rows are left unread.
    for (int rows = std::min(playersInRound_, packet.BytesLeft() / kResultRowSize); rows > 0; --rows) {
        // Read before the player is looked up, so the row of someone who has left is used up too
        // and the next one starts in the right place.
        const ResultRow row = ReadResultRow(packet);
        CGameClient* player = GetGameClientById(row.userId);
        if (!player) continue;
        StoreResult(*player, row);
        Table().BaCayUpdateInGameResult(*player);
    }
}
