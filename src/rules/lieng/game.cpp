/*
 * Runs a round of Liêng from the server's messages: OnReceive passes each one to a handler, which
 * reads the fields in wire order, updates the records kept per chair and tells the table what to
 * show. The records hold a player's money and whether he is in the hand, has folded or has opened
 * his cards. They decide which controls the local player is offered and whether a bet is sent for
 * him. The request methods send a packet and leave the records alone; these change when the
 * server's messages arrive.
 */
#include "rules/lieng/game.h"

#include "core/net/message_type.h"
#include "core/net/socket.h"
#include "rules/lieng/hands.h"
#include "rules/lieng/messages.h"
#include "rules/shared/round_result.h"
#include "tables/lieng/table.h"
#include "ui/gui.h"
#include "ui/widgets/progress_bar.h"

using lieng::kHandSize;

namespace {

constexpr platform::Vec2 kBarInMiddle{568, 350};
constexpr platform::Vec2 kBarBesideSqueeze{976, 50};
constexpr int kHandWireSize = kHandSize * kCardWireSize;

CGrLieng& Table() {
    return CGui::Inst().Lieng();
}

CGrProgressBar& Bar() {
    return CGui::Inst().ProgressBar();
}

}  // namespace

CLiengGame::CLiengGame()
    : CBettingGame(GameId::kLieng, {.highest = lieng::kValueAce}, kHandSize), records_(*this) {}

CGrBettingTable& CLiengGame::Screen() const {
    return Table();
}

void CLiengGame::ResetData() {
    CGameLogic::ResetData();
    records_.Reset();
    // Refills the money from the gold on the chairs, so a caller with newer figures has to restore
    // them afterwards, as ProcessLiengSetCardContinue does.
    for (const CGameClient& player : Players()) records_[player].money = player.gold;
}

void CLiengGame::OnReceive(CPacket& packet) {
    switch (packet.Type()) {
        case MT_GAME_DATA: return ProcessLiengGameData(packet);
        case MT_VIEWER_DATA: return ProcessViewerData(packet);
        case MT_LIENG_SET_CARD: return ProcessLiengSetCard(packet);
        case MT_LIENG_SET_CARD_CONTINUE: return ProcessLiengSetCardContinue(packet);
        case MT_LIENG_OPEN_CARD: return ProcessLiengOpenCard(packet);
        case MT_LIENG_CALL_BET: return ProcessLiengCallBet(packet);
        case MT_LIENG_CLOSE: return ProcessClose(packet);
        case MT_LIENG_GAME_RESULT: return ProcessLiengGameResult(packet);
        case MT_LIENG_SET_TURN: return ProcessLiengSetTurn(packet);
        case MT_LIENG_SET_GOLD_BET: return ProcessSetGoldBet(packet);
        case MT_LIENG_BUY_CARD: return ProcessLiengBuyCard(packet);
        case MT_LIENG_BUY_CARD_INFOR: return ProcessLiengBuyCardInfor(packet);
        default: return;
    }
}

void CLiengGame::RequestLiengCallBet(BetCode code, double amount) {
    CSocket::Inst().Send(
        CPacket(MT_REQUEST_LIENG_CALL_BET).WriteInt(static_cast<int>(code)).WriteDouble(amount));
    // Disabled at once, without waiting for the answer, so that a second press cannot send another
    // bet for the same turn.
    Table().Controls().LiengSetButtonBetDisable();
}

void CLiengGame::RequestLiengOpenCard() {
    CSocket::Inst().Send(CPacket(MT_REQUEST_LIENG_OPEN_CARD));
}

void CLiengGame::RequestLiengBuyCard() {
    CSocket::Inst().Send(CPacket(MT_REQUEST_LIENG_BUY_CARD));
}

// --- The stages

void CLiengGame::SetGameStage(int newStage, int time) {
    // The stage and its time are stored first, because BeginSqueeze and BeginBuyIn take the length
    // of the bar from stageTime.
    stage = newStage;
    stageTime = static_cast<float>(time);
    CGrLieng& table = Table();
    switch (stage) {
        case kStageWaiting: return table.Reset();
        case betting::kStageDealing:
            table.LiengHideButtonBuyCard();
            table.LiengResetAvatarWinLost();
            table.HideTimeStart();
            return Bar().Hide();
        case lieng::kStageSqueezing: return BeginSqueeze();
        case kStageResult:
            table.LiengHideButtonBuyCard();
            table.EndBetting();
            return table.HideTimeStart();
        case betting::kStageBetting:
            // A player who has not finished squeezing when the betting starts has his cards opened
            // for him.
            if (AmInHand() && !records_[*me].opened) table.LiengOpenCard();
            return Bar().Hide();
        case lieng::kStageBuyingIn: return BeginBuyIn();
        case betting::kStageDealingMore:
            table.LiengHideButtonBuyCard();
            table.LiengResetAvatarWinLost();
            table.HideLiengMaskAvatar();
            table.LiengHideAllTextScore();
            table.HideTextBet();
            return Bar().Hide();
        default: return;
    }
}

void CLiengGame::BeginSqueeze() {
    if (AmInHand() && !records_[*me].opened) Table().LiengShowCardView();
    // The test is IsPlaying, not AmInHand, so a seated player who is out of this hand also gets
    // the bar at the side.
    Bar().SetPos(IsPlaying() ? kBarBesideSqueeze : kBarInMiddle);
    Bar().Show(stageTime, "Nặn bài");
    Table().LiengHideButtonBuyCard();
}

void CLiengGame::BeginBuyIn() {
    Bar().SetPos(kBarInMiddle);
    Bar().Show(stageTime, "Mua bài");
    // Buying in is for a seated player who is out of the hand, as ProcessLiengBuyCardInfor leaves
    // those whose row says so.
    if (IsPlaying() && !AmInHand()) Table().LiengShowButtonBuyCard();
    Table().EndBetting();
}

// --- The deal

void CLiengGame::ProcessLiengSetCard(CPacket& packet) {
    // Must come before the deal: it resets the records, and would undo the inHand flags set below.
    ResetData();
    packet.Skip(kIntSize);  // the number of cards, which is always three
    DealHands(ReadHand(packet, kHandSize));
    for (const CGameClient& player : Players()) records_[player].inHand = true;
    if (me) Table().SetCard(*me);
}

// The pot stays on the table, so the money in the records is newer than that on the chairs.
void CLiengGame::ProcessLiengSetCardContinue(CPacket& packet) {
    // Copied because ResetData overwrites the money with the chairs' gold. With 1000 on the chair
    // and 300 of it in the pot, the record says 700; the reset makes it 1000 and the loop below
    // puts 700 back.
    const PerChair<CLiengClient> beforeTie = records_;
    ResetData();
    for (const CGameClient& player : Players()) records_[player].money = beforeTie[player].money;

    for (int rows = packet.ReadCount(2 * kIntSize); rows > 0; --rows) {
        const CGameClient* player = ReadPlayer(packet);
        const bool inHand = packet.ReadFlag();
        if (player) records_[*player].inHand = inHand;
    }
    DealHands(ReadHand(packet, kHandSize));
    if (host) Table().SetCard(*host);
}

void CLiengGame::ProcessLiengOpenCard(CPacket& packet) {
    if (ReadPlayer(packet) == me && AmInHand()) Table().LiengOpenCard();
}

// --- Betting

void CLiengGame::ShowStake(const CGameClient& player, const Stake& stake) {
    // OfferControls and PlayAutomatically compare this money with zero, so it has to follow every
    // stake shown.
    records_[player].money = stake.money;
    CBettingGame::ShowStake(player, stake);
}

void CLiengGame::ProcessLiengCallBet(CPacket& packet) {
    const CGameClient* player = ProcessCallBet(packet);
    // For a watcher me is null, and so is a player who is not at the table; without the first test
    // the two would compare equal.
    if (player && player == me) Table().Controls().LiengResetBetAuto1();
}

void CLiengGame::ProcessLiengSetTurn(CPacket& packet) {
    CGameClient* player = ReadPlayer(packet);
    if (!player) return;
    GiveTurn(player, packet.ReadInt());
    TurnOptions options;
    ReadTurnOptions(packet, options);
    if (AmInHand()) OfferControls(options);
}

double CLiengGame::ReadTurnOptions(CPacket& packet, TurnOptions& options) {
    options.raiseMode = packet.ReadFlag();
    options.canCheck = packet.ReadInt() != 0;
    packet.Skip(kDoubleSize);  // spare
    const double total = packet.ReadDouble();
    // The last flag is in the packet only when raiseMode is set. The short circuit leaves it
    // unread otherwise, and raiseFlag is then false.
    options.raiseFlag = options.raiseMode && packet.ReadFlag();
    return total;
}

void CLiengGame::OfferControls(const TurnOptions& options) {
    CGrLiengControls& controls = Table().Controls();
    if (turnHolder == me) {
        // In raise mode without the raise flag, checking is withheld too: canCheck 1, raiseMode 1
        // and raiseFlag 0 pass false for both arguments. With raiseMode 0, canCheck goes through
        // unchanged.
        const bool onlyCall = options.raiseMode && !options.raiseFlag;
        controls.LiengShowButtonBetNormal(options.canCheck && !onlyCall, options.raiseFlag);
        return PlayAutomatically(options.canCheck);
    }
    const CLiengClient& mine = records_[*me];
    // Without cards or money there is no move left to choose ahead, so the controls go away
    // instead of offering the toggles.
    if (mine.folded || !mine.inHand || mine.money == 0) return controls.LiengHideButtonControl();
    controls.LiengShowButtonAuto(options.canCheck);
}

// An armed move goes first, then the forced move of a player without money; otherwise he chooses
// himself. Say kCheck is armed and canCheck is false: GetArmedMove gives none and the toggle is
// disarmed. With 250 left the buttons stay for him, with 0 a call is sent.
void CLiengGame::PlayAutomatically(bool canCheck) {
    CGrLiengControls& controls = Table().Controls();
    if (const auto move = lieng::GetArmedMove(controls.Armed(), canCheck)) return RequestLiengCallBet(*move);
    controls.Disarm();  // a check that is no longer allowed

    if (const bool allIn = records_[*me].money == 0; !allIn) return;
    controls.LiengHideButtonControl();
    RequestLiengCallBet(canCheck ? BetCode::kCheck : BetCode::kCall);
}

// --- A tie, and the result

void CLiengGame::ShowHand(const CGameClient& player, const CCardSet& hand) {
    RevealHand(player, hand);
    // Someone who folded or is out of the hand has his cards opened without a score. Callers must
    // therefore set inHand before they call ShowHand.
    if (!records_[player].folded && records_[player].inHand) Table().LiengShowTextScore(player);
    Table().LiengOpenAllCard(player);
}

void CLiengGame::ResetBuyCard() {
    for (const CGameClient& player : Players()) records_[player].inHand = false;
}

void CLiengGame::ProcessLiengBuyCardInfor(CPacket& packet) {
    // Everybody starts as out of the hand; the rows below put back those who are still in, and
    // ProcessLiengBuyCard those who buy in later.
    ResetBuyCard();
    // The three ints are the id, the drew flag and the inHand flag. The count stands before the
    // price, so it must be read before the skip.
    int rows = packet.ReadCount(3 * kIntSize + kHandWireSize);
    packet.Skip(kDoubleSize);  // the price of buying in
    for (; rows > 0; --rows) {
        const CGameClient* player = ReadPlayer(packet);
        const bool drew = packet.ReadInt() != 0;
        const bool inHand = packet.ReadFlag();
        const CCardSet hand = ReadHand(packet, kHandSize);
        if (!player) continue;
        records_[*player].inHand = inHand;
        ShowHand(*player, hand);
        Table().HideLiengMaskAvatar();
        drew ? Table().LiengShowAvatarHoa(*player) : Table().LiengShowAvatarThua(*player);
    }
    Table().HideAllLiengTextMuaBai();
}

void CLiengGame::ProcessLiengBuyCard(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    if (!player) return;
    // A refusal carries nothing after this flag that is read here, and only the player concerned
    // is told.
    if (const bool accepted = packet.ReadFlag(); !accepted) {
        if (player == me) Table().ShowNotifyPopup("Bạn không thể mua bài!");
        return;
    }
    // The bet precedes the money in the packet, while the initializer below names money first.
    // Initializers run in the order written, so reading both there would swap the two amounts.
    const double playerBet = packet.ReadDouble();
    ShowStake(*player, {.money = packet.ReadDouble(), .bet = playerBet});
    records_[*player].inHand = true;
    Table().UpdateGoldTable(packet.ReadDouble());
    Table().ShowLiengTextMuaBai(*player);
    if (player == me) Table().LiengHideButtonBuyCard();
}

void CLiengGame::ProcessLiengGameResult(CPacket& packet) {
    const int rows = packet.ReadInt();
    const bool tie = packet.ReadInt() != 0;
    tie ? ReadTieResult(packet, rows) : ReadDecidedResult(packet, rows);
    Table().HideAllTimeTurn();
}

void CLiengGame::ReadTieResult(CPacket& packet, int rows) {
    constexpr int kRowSize = 3 * kIntSize + kDoubleSize + kHandWireSize;
    // The row count was read as a plain int, so it is cut to the whole rows that the remaining
    // bytes can hold: 4 announced with data for 2 gives 2. A negative count skips the loop.
    for (rows = std::min(rows, packet.BytesLeft() / kRowSize); rows > 0; --rows) {
        CGameClient* player = ReadPlayer(packet);
        const double money = packet.ReadDouble();
        const CCardSet hand = ReadHand(packet, kHandSize);
        // A braced list is evaluated from left to right, so exp is read before expGained, as the
        // packet has them.
        const ResultRow row{.exp = packet.ReadInt(), .expGained = packet.ReadInt(), .gold = money};
        if (!player) continue;
        StoreResult(*player, row);
        records_[*player].money = money;
        ShowHand(*player, hand);
        Table().HideLiengMaskAvatar();
        Table().LiengShowAvatarHoa(*player);
        Table().UpdateInGameClient(*player);
    }
}

void CLiengGame::ReadDecidedResult(CPacket& packet, int rows) {
    const bool showdown = !packet.ReadFlag();  // or else everybody but the winner has folded
    if (showdown) packet.Skip(kIntSize);       // the kind of the winning hand
    // Without a showdown the rows are read with a hand size of 0, and no hand is revealed below.
    for (const Outcome& outcome : ReadOutcomes(packet, rows, showdown ? kHandSize : 0)) {
        CGameClient* player = GetGameClientById(outcome.row.userId);
        if (!player) continue;
        StoreOutcome(*player, outcome, outcome.won == 1);
        // Copied after StoreOutcome, so that the record takes the gold as it stands once the
        // result is stored.
        records_[*player].money = player->gold;
        if (showdown) ShowHand(*player, outcome.hand);
        Table().HideLiengMaskAvatar();
        Table().HideAllLiengTextMuaBai();
        Table().UpdateResult(*player);
    }
}
