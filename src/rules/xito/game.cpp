/*
 * Follows a betting round from the first two cards to the showdown. OnReceive finds the handler
 * for a message, which reads the packet in wire order, updates the chair's record and then tells
 * the screen. SetGameStage separately resets the table or starts the timed prompts for choosing
 * and squeezing a card. Requests only send the player's decision; the records change when the
 * server's messages arrive. The buttons offered on a turn come from that turn's packet and not
 * from rules worked out here.
 */
#include "rules/xito/game.h"

#include "core/net/message_type.h"
#include "core/net/socket.h"
#include "core/services/sound.h"
#include "platform/log.h"
#include "rules/shared/round_result.h"
#include "rules/xito/messages.h"
#include "tables/xito/table.h"
#include "ui/gui.h"
#include "ui/widgets/progress_bar.h"

using xito::HandType;

namespace {

constexpr ValueRange kValues{xito::kLowestValue, xito::kValueAce};
constexpr platform::Vec2 kBarAboveChoice{568, 470};
constexpr platform::Vec2 kBarAboveSqueeze{568, 520};

// In the order in which a turn lists them.
constexpr std::array kRaises{BetCode::kRaise, BetCode::kRaiseHalf, BetCode::kRaiseQuarter,
                             BetCode::kRaiseDouble, BetCode::kAllIn};

CGrXiTo& Table() {
    return CGui::Inst().XiTo();
}

CGrProgressBar& Bar() {
    return CGui::Inst().ProgressBar();
}

}  // namespace

CXiToGame::CXiToGame() : CBettingGame(GameId::kXiTo, kValues, xito::kFullHand), records_(*this) {}

CGrBettingTable& CXiToGame::Screen() const {
    return Table();
}

void CXiToGame::ResetData() {
    CGameLogic::ResetData();
    records_.Reset();
}

void CXiToGame::OnReceive(CPacket& packet) {
    // The first row with the packet's type handles it. A type without a row is dropped and not
    // logged.
    static constexpr struct {
        int type;
        const char* name;
        void (CXiToGame::*process)(CPacket&);
    } kHandlers[] = {
        {MT_GAME_DATA, "MT_GAME_DATA", &CXiToGame::ProcessXiToGameData},
        {MT_VIEWER_DATA, "MT_VIEWER_DATA", &CXiToGame::ProcessViewerData},
        {MT_XITO_SET_CARD, "MT_XITO_SET_CARD", &CXiToGame::ProcessXiToSetCard},
        {MT_XITO_SET_CARD_CONTINUE, "MT_XITO_SET_CARD_CONTINUE", &CXiToGame::ProcessXiToSetCardContinue},
        {MT_XITO_OPEN_CARD, "MT_XITO_OPEN_CARD", &CXiToGame::ProcessXiToOpenCard},
        {MT_XITO_CALL_BET, "MT_XITO_CALL_BET", &CXiToGame::ProcessXiToCallBet},
        {MT_XITO_CLOSE_CARD, "MT_XITO_CLOSE_CARD", &CXiToGame::ProcessClose},
        {MT_XITO_GAME_RESULT, "MT_XITO_GAME_RESULT", &CXiToGame::ProcessXiToGameResult},
        {MT_XITO_SET_TURN, "MT_XITO_SET_TURN", &CXiToGame::ProcessXiToSetTurn},
        {MT_XITO_SET_GOLD_BET, "MT_XITO_SET_GOLD_BET", &CXiToGame::ProcessXiToSetGoldBet},
        {MT_XITO_OPEN_CARD_CONTINUE, "MT_XITO_OPEN_CARD_CONTINUE", &CXiToGame::ProcessXiToOpenCardContinue},
    };
    for (const auto& handler : kHandlers) {
        if (handler.type != packet.Type()) continue;
        platform::Log("{}", handler.name);
        return (this->*handler.process)(packet);
    }
}

void CXiToGame::RequestXiToCallBet(BetCode code) {
    // The buttons are disabled before the bet is sent, so that one turn does not send two bets.
    // The next turn of the local player sets them again.
    Table().XiToShowDisableAll();
    CSocket::Inst().Send(CPacket(MT_REQUEST_XI_TO_CALL_BET).WriteInt(static_cast<int>(code)));
}

// The index refers to the hand in its present order, which ProcessXiToOpenCard may change once the
// choice is confirmed.
void CXiToGame::RequestOpentCard(int handIndex) {
    CSocket::Inst().Send(CPacket(MT_REQUEST_OPENT_CARD).WriteInt(handIndex));
}

void CXiToGame::RequestOpentCardContinue() {
    CSocket::Inst().Send(CPacket(MT_REQUEST_OPENT_CARD_CONTINUE));
}

// --- The stages

void CXiToGame::SetGameStage(int newStage, int time) {
    stage = newStage;
    stageTime = static_cast<float>(time);
    // BeginSqueeze moves the bar, so each change of stage first puts it back.
    Bar().SetPos(kBarAboveChoice);
    switch (stage) {
        case kStageWaiting: ResetData(); return Table().Reset();
        case xito::kStageChoosing: return BeginChoice();
        case xito::kStageSqueezing: return BeginSqueeze();
        case kStageResult: Table().HideTextBet(); [[fallthrough]];
        default: return Bar().Hide();
    }
}

// In these two stages, a player who rejoins may have done his part already.
void CXiToGame::BeginChoice() {
    if (!IsPlaying()) return;
    // Somebody who has already chosen gets no prompt, but the time bar still runs for him.
    if (!records_[*me].opened) Table().XiToShowOpenCard();
    Bar().Show(stageTime, "Chọn quân bài lật");
}

void CXiToGame::BeginSqueeze() {
    if (!IsPlaying() || records_[*me].folded) return;
    if (!records_[*me].fifthOpen) Table().XiToShowOpenCardContinue();
    Bar().SetPos(kBarAboveSqueeze);
    Bar().Show(stageTime, "Nặn bài");
}

// --- The cards

void CXiToGame::ProcessXiToSetCard(CPacket& packet) {
    ResetData();
    packet.Skip(kIntSize);  // the number of cards, which is always two
    DealHands(ReadHand(packet, xito::kFirstCards));
    Table().SetCard();
    CSound::PlaySound("sound/sound_deal_10.mp3");
}

void CXiToGame::ProcessXiToSetCardContinue(CPacket& packet) {
    Table().HideTextBet();
    // A player follows in the packet only when the first number is not kDealFromHost, so
    // ReadPlayer must not run in the other case.
    const CGameClient* first = packet.ReadInt() == xito::kDealFromHost ? nullptr : ReadPlayer(packet);
    for (int rows = packet.ReadCount(2 * kIntSize + kCardWireSize); rows > 0; --rows) {
        // The whole row is read before an unknown player is skipped, or else the next row would
        // start in the middle of this one.
        const CGameClient* player = ReadPlayer(packet);
        const CCard card = ReadCard(packet, kValues);
        const HandType type{packet.ReadInt()};
        if (!player) continue;
        CXiToClient& record = records_[*player];
        // A full hand takes no further card. A folded player's hand still grows, but by a blank
        // card, so that the hands stay equal in length.
        if (record.hand.Size() < xito::kFullHand) record.hand.Add(record.folded ? CCard{} : card);
        if (player == me && !record.folded) Table().XiToShowTypeCard(type);
    }
    // The host stands in when no first player is named or he is not at the table. With neither,
    // the screen call is left out.
    if (first || host) Table().XiToSetCardConTinue(first ? *first : *host);
    Table().XiToUpdateGoldFollow(0);
    Table().HideAllTimeTurn();
    Table().XiToShowDisableAll();
}

void CXiToGame::ProcessXiToOpenCard(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    if (!player) return;
    const CCard shown = ReadCard(packet, kValues);
    CCardSet& hand = records_[*player].hand;
    // Keeps the shown card in second place: if the hand is {A, B} and A is shown, it becomes {B,
    // A}, and if B is shown nothing moves. The size is tested before the first card is looked at.
    // The screen is told afterwards, when the order is settled.
    if (IsMe(*player) && hand.Size() >= xito::kFirstCards && hand[0] == shown) hand.Swap(0, 1);
    Table().XiToOpenCard(*player, shown);
}

void CXiToGame::ProcessXiToOpenCardContinue(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    if (!player || records_[*player].folded) return;
    Table().XiToOpenCardContinue(*player);
    // The hand type is read only for the local player; for the others the message ends here as far
    // as this code is concerned.
    if (player == me) Table().XiToShowTypeCard(HandType{packet.ReadInt()});
}

// --- Betting

void CXiToGame::ProcessXiToSetGoldBet(CPacket& packet) {
    ProcessSetGoldBet(packet);
    Table().XiToUpdateGoldFollow(0);
}

void CXiToGame::ProcessXiToSetTurn(CPacket& packet) {
    CGameClient* player = ReadPlayer(packet);
    if (!player) return;
    // Must come before ReadTurnOptions, which compares turnHolder with the local player to choose
    // between setting and disabling the buttons.
    GiveTurn(player, packet.ReadInt());
    const double total = ReadTurnOptions(packet);
    // A viewer's packet is still read in full above, but the amounts on his screen are not updated
    // from it.
    if (viewer) return;
    Table().UpdateGoldTable(total);
    Table().XiToUpdateGoldFollow(amountToCall_);
}

double CXiToGame::ReadTurnOptions(CPacket& packet) {
    const bool raiseMode = packet.ReadFlag();
    const bool canCheck = packet.ReadFlag();
    packet.Skip(kDoubleSize);  // spare
    const double total = packet.ReadDouble();

    // Folding is always offered, and exactly one of check and call. If canCheck is off and the
    // raise flags read 1 0 0 0 1, the list becomes fold, call, raise, all-in.
    std::vector<BetCode> allowed{BetCode::kFold, canCheck ? BetCode::kCheck : BetCode::kCall};
    if (raiseMode) {
        for (const BetCode raise : kRaises) {
            // One number is read per entry of kRaises, even for a raise that is not allowed. The
            // array's order and length are thus part of the message format, and the skip below
            // depends on them too.
            if (packet.ReadInt() != 0) allowed.push_back(raise);
        }
        packet.Skip(std::ssize(kRaises) * kDoubleSize);  // what each would cost
        amountToCall_ = packet.ReadDouble();
    }
    // A viewer sees the buttons only once a further card or the showdown has greyed them.
    if (viewer) return total;
    turnHolder == me ? Table().XiToSetBgButtonBet(allowed) : Table().XiToShowDisableAll();
    return total;
}

void CXiToGame::ProcessXiToGameResult(CPacket& packet) {
    const int rows = packet.ReadInt();
    const bool showdown = !packet.ReadFlag();  // or else everybody but the winner has folded
    if (showdown) Table().XiToUpdateGuiInGame(HandType{packet.ReadInt()});

    // Rows carry a full hand only at a showdown, so the card count passed here has to agree with
    // the flag read above. All rows are read before the loop body runs, and skipping an absent
    // player does not disturb the reading.
    for (const Outcome& outcome : ReadOutcomes(packet, rows, showdown ? xito::kFullHand : 0)) {
        CGameClient* player = GetGameClientById(outcome.row.userId);
        if (!player) continue;
        const bool won = outcome.won != 0;
        // The outcome is stored first, since the sound and the seat's result below work from the
        // player's own data.
        StoreOutcome(*player, outcome, won);
        if (showdown) {
            RevealHand(*player, outcome.hand);
            Table().XiToOpenAllCard(*player, won);
        } else if (player == me) {
            // When the others have folded no hands are opened, and the local player just hears how
            // his gold changed.
            PlayResultSound(player->goldChange);
        }
        Table().UpdateResult(*player);
    }
    Table().HideAllTimeTurn();
    Table().RefreshRanking();
}
