// The Tài Xỉu messages, and the lobby chat that its window shows. The server never refuses a bet aloud.

#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/socket.h"
#include "core/state/balance.h"
#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "games/shared/rows.h"
#include "games/taixiu/game.h"
#include "games/taixiu/window.h"
#include "ui/gui.h"

using taixiu::Side;

namespace {

// None before the first login.
CTaiXiuGame* Game() {
    return CGlobal::Inst().taiXiu.get();
}

CGrTaiXiu& Window() {
    return CGui::Inst().TaiXiu();
}

}  // namespace

void CPacketHandler::RequestTaiXiuBet(double amount, int side) {
    // The side goes on the wire before the amount, the reverse of the parameter order.
    CSocket::Inst().Send(CPacket(MT_TAI_XIU_BET).WriteInt(side).WriteDouble(amount));
}

void CPacketHandler::RequestTaiXiuGame() {
    CSocket::Inst().Send(CPacket(MT_TAI_XIU_GAME));
}

void CPacketHandler::RequestTaiXiuOnOffNan(bool on) {
    // The flag travels as an integer, 1 for on and 0 for off.
    CSocket::Inst().Send(CPacket(MT_TAI_XIU_ON_OFF_NAN).WriteInt(on));
}

void CPacketHandler::RequestTaiXiuOpen() {
    CSocket::Inst().Send(CPacket(MT_TAI_XIU_OPEN));
}

void CPacketHandler::RequestTaiXiuTop() {
    CSocket::Inst().Send(CPacket(MT_TAI_XIU_TOP));
}

void CPacketHandler::RequestTaiXiuLS() {
    CSocket::Inst().Send(CPacket(MT_TAI_XIU_LICH_SU));
}

void CPacketHandler::RequestTaiXiuTK() {
    CSocket::Inst().Send(CPacket(MT_TAI_XIU_THONG_KE));
}

void CPacketHandler::RequestTKPhien(int round, int page) {
    CSocket::Inst().Send(CPacket(MT_TAI_XIU_THONG_KE_PHIEN).WriteInt(round).WriteInt(page));
}

// The name fills a field of fixed width, while the text field is one longer than the text itself:
// five bytes of text are written with a width of 6. The reader can therefore take all that remains
// as the text.
void CPacketHandler::RequestLobbyChat(const std::string& text) {
    const CLobbyClient& me = CLobby::Inst().me;
    CSocket::Inst().Send(CPacket(MT_LOBBY_CHAT)
                             .WriteInt(me.userId)
                             .WriteString(me.displayName, kNameWidth)
                             .WriteString(text, static_cast<int>(text.size()) + 1));
}

// Handles bets of other players as well as the player's own. Head counts and totals arrive as full
// values and replace the old ones, but the own bet arrives as an increment: with 500 already on a
// side, a message with 200 makes it 700. The player's gold is not changed here.
void CPacketHandler::ProcessTaiXiuBet(CPacket& packet) {
    CTaiXiuGame* game = Game();
    if (!game) return;
    const bool isOwn = packet.ReadInt() == CLobby::Inst().me.paymentId;
    const auto side = Side{packet.ReadInt()};
    game->tai.bettors = packet.ReadInt();
    game->xiu.bettors = packet.ReadInt();
    // The amount stands between the head counts and the totals, so this read cannot be moved; each
    // read takes the next value of the packet.
    const double amount = packet.ReadDouble();
    game->tai.total = packet.ReadDouble();
    game->xiu.total = packet.ReadDouble();

    if (isOwn && side == Side::kTai) game->tai.own += amount;
    if (isOwn && side == Side::kXiu) game->xiu.own += amount;
    Window().TaiXiuUpdateGui(*game);
}

void CPacketHandler::ProcessTaiXiuStage(CPacket& packet) {
    // Both values are read into variables first, because C++ does not fix the order in which
    // function arguments are evaluated.
    const int stage = packet.ReadInt();
    const int seconds = packet.ReadInt();
    if (CTaiXiuGame* game = Game()) game->ProcessTaiXiuStage(stage, seconds);
}

// Replaces the round's numbers as a whole, including the own bets, which ProcessTaiXiuBet then
// adds to. Stage and countdown are not part of this message and stay as they are.
void CPacketHandler::ProcessTaiXiuGame(CPacket& packet) {
    CTaiXiuGame* game = Game();
    if (!game) return;
    game->round = packet.ReadInt();
    game->tai.bettors = packet.ReadInt();
    game->xiu.bettors = packet.ReadInt();
    game->tai.total = packet.ReadDouble();
    game->xiu.total = packet.ReadDouble();
    game->tai.own = packet.ReadDouble();
    game->xiu.own = packet.ReadDouble();
    game->ownGold = packet.ReadDouble();
    game->dice = taixiu::ReadDice(packet);
    game->recentResults = ReadInts(packet);
    Window().TaiXiuUpdateGui(*game);
}

void CPacketHandler::ProcessTaiXiuBallResult(CPacket& packet) {
    CTaiXiuGame* game = Game();
    if (!game) return;
    // The dice must be stored before the animation starts, since
    // CGrTaiXiuDiceArea::OnFinishAnimation takes them from the game.
    game->dice = taixiu::ReadDice(packet);
    Window().PlayAnimation();
}

// Carries just the round number and the recent results; bets, gold and dice keep their values.
void CPacketHandler::ProcessTaiXiuConfig(CPacket& packet) {
    CTaiXiuGame* game = Game();
    if (!game) return;
    game->round = packet.ReadInt();
    game->recentResults = ReadInts(packet);
    Window().TaiXiuUpdateConfig(*game);
}

void CPacketHandler::ProcessTaiXiuUpdateGoldLobby(CPacket& packet) {
    // The user id is read only when a game exists, and a message about another user ends here with
    // its gold unread.
    if (!Game() || packet.ReadInt() != CLobby::Inst().me.userId) return;
    const double gold = packet.ReadDouble();
    StampBalance();
    CGui::Inst().SetTaiXiuGold(gold);
    SetAccountGold(gold);
}

// Concerns whoever sits at the table. The gold goes to the seat of the given user in any case, and
// to the Tài Xỉu display as well if that user is the player himself.
void CPacketHandler::ProcessTaiXiuUpdateGoldInGame(CPacket& packet) {
    CGameLogic* table = CGlobal::Inst().Logic();
    if (!Game() || !table) return;
    const int userId = packet.ReadInt();
    const double gold = packet.ReadDouble();

    // While playing, the player is identified by the seat's user id, otherwise by the one from the
    // lobby.
    if (userId == (table->IsPlaying() ? table->me->userId : CLobby::Inst().me.userId)) {
        StampBalance();
        CGui::Inst().SetTaiXiuGold(gold);
    }
    SetSeatGold(*table, userId, gold);
}

void CPacketHandler::ProcessTaiXiuEndGame(CPacket& packet) {
    constexpr int kAmounts = 4;  // which add up to the player's net result
    double total = 0;
    // Amounts are added with their signs: -500, 0, 200 and 0 give a net loss of 300.
    for (int amount = 0; amount < kAmounts; ++amount) total += packet.ReadDouble();
    Window().TaiXiuEndGame(total);
}

void CPacketHandler::ProcessTaiXiuOpen() {
    if (CTaiXiuGame* game = Game()) game->ProcessOpen();
}

void CPacketHandler::ProcessTaiXiuTop(CPacket& packet) {
    // The row limit is the same constant that CGrTaiXiuLists uses to build the page.
    Window().Lists().UpdateTop(ReadRows<taixiu::TopRow>(packet, taixiu::kTopRows));
}

void CPacketHandler::ProcessTaiXiuLichSu(CPacket& packet) {
    if (Game()) Window().Lists().UpdateLichSu(ReadRows<taixiu::HistoryRow>(packet, taixiu::kHistoryRows));
}

void CPacketHandler::ProcessTaiXiuThongKe(CPacket& packet) {
    if (Game()) Window().Statistics().UpdateThongKe(ReadRows<taixiu::PastRound>(packet));
}

void CPacketHandler::ProcessTaiXiuThongKePhien(CPacket& packet) {
    Window().RoundDetail().UpdateTKPhien(taixiu::RoundDetail::Read(packet));
}

void CPacketHandler::ProcessLobbyChat(CPacket& packet) {
    packet.Skip(kIntSize);  // the sender's user id
    // The name has to be read in a statement of its own before the text, because BytesLeft must
    // count only what follows the name.
    const std::string name = packet.ReadString(kNameWidth);
    Window().Chat().OnLobbyChat(name, packet.ReadString(packet.BytesLeft()));
}
