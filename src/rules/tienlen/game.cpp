/*
 * Turns the server's messages into changes of the round's state and of the table's screen.
 * OnReceive picks a handler by message type; readers inherited from the shedding base class take
 * the packet apart, and the code here adds buttons, sounds, hints and effects. The two request
 * methods only send, and leave the hands as they are.
 */
#include "rules/tienlen/game.h"

#include "core/net/message_type.h"
#include "core/net/socket.h"
#include "core/services/sound.h"
#include "rules/tienlen/messages.h"
#include "rules/tienlen/plays.h"
#include "rules/tienlen/suggestions.h"
#include "tables/shared/card_holder.h"
#include "tables/tienlen/table.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"

namespace {

constexpr float kInstantWinEffectSeconds = 3;

CGrTLMN& Table() {
    return CGui::Inst().TLMN();
}

}  // namespace

CGameTLMN::CGameTLMN() : CSheddingGame(GameId::kTienLen, Table(), tienlen::kHandSize, tienlen::SortByColor) {}

void CGameTLMN::OnReceive(CPacket& packet) {
    switch (packet.Type()) {
        case MT_GAME_DATA: ProcessSnapshot(packet, Snapshot::kRejoining); break;
        case MT_VIEWER_DATA: ProcessSnapshot(packet, Snapshot::kWatching); break;
        case MT_TLMN_SET_CARD: ProcessSetCard(packet); break;
        case MT_TLMN_SET_TURN: ProcessSetTurn(packet); break;
        case MT_TLMN_PUT_CARD:
            // Comes before the new play is read, so that the cards raised are those being beaten
            // and not the ones that beat them.
            Table().RaiseBeatenCards();
            ProcessPutCard(packet);
            break;
        case MT_TLMN_LEFT_TURN:
            if (const bool paid = ProcessLeftTurn(packet); paid) Table().ClearGoldTextsSoon();
            break;
        case MT_TLMN_OPEN_CARD: ProcessOpenCard(packet); break;
        case MT_TLMN_GAME_RESULT: ProcessGameResult(packet); break;
        default: break;
    }
}

void CGameTLMN::OnStageEntered() {
    if (stage == tienlen::kStagePlaying && !viewer) Table().SetButtonSortCardNormal();
    if (stage == kStageResult) Table().HideButtonControl();
}

void CGameTLMN::RequestTLMNPutCard(const CCardSet& cards) {
    SendPlay(MT_REQUEST_TLMN_PUT_CARD, cards);
}

void CGameTLMN::RequestTLMNLeftTurn() {
    CSocket::Inst().Send(CPacket(MT_REQUEST_TLMN_LEFT_TURN));
}

void CGameTLMN::ProcessSetTurn(CPacket& packet) {
    // A turn for somebody who is not at the table leaves the buttons and the hint as they were.
    if (!ReadTurn(packet)) return;
    if (IsMyTurn()) {
        Table().SetTurnButtonsNormal();
        CSound::PlaySound("sound/txwj.mp3");
    } else {
        Table().SetTurnButtonsDisable();
    }
    if (!CGui::Inst().CardHolder().IsDealing()) ShowSuggestions();
}

void CGameTLMN::ShowSuggestions() {
    if (!IsPlaying()) return;
    // Out of turn the whole hand is passed on. On his turn GetSuggestList also sorts the stored
    // hand by value, since it works on the hand itself and not on a copy.
    Table().UpdateSuggestCards(IsMyTurn() ? tienlen::GetSuggestList(MyHand(), TableCards()) : MyHand());
}

void CGameTLMN::ProcessGameResult(CPacket& packet) {
    ReadResults(packet);
    // The code of the win is read only behind a set flag.
    if (const bool instantWin = packet.ReadFlag(); instantWin) {
        Table().ShowWinToiTrang(packet.ReadInt());
        CGui::Inst().Popups().ShowPopupEffect(WinEffect::kJackpot, kInstantWinEffectSeconds);
    }
    Table().HideAllTimeTurn();
}

void CGameTLMN::ProcessSnapshot(CPacket& packet, Snapshot kind) {
    BeginSnapshot(kind);
    // The packet is read in sequence: the count, the hands, then the trick.
    ReadHands(packet, ReadPlayerCount(packet), kind);
    ReadTrick(packet, kind);
}
