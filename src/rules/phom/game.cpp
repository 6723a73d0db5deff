/*
 * Follows the stages of a table and sends the local player's moves. The requests do not change the
 * stored hands; they check the selection or the sub-stage where the move needs it, and then send a
 * packet. A return to the waiting stage empties the records first and then the screen.
 */
#include "rules/phom/game.h"

#include "core/net/socket.h"
#include "rules/phom/rule.h"
#include "rules/shared/card_wire.h"
#include "tables/phom/table.h"
#include "ui/gui.h"

CPhomGame::CPhomGame() : CGameLogic(GameId::kPhom), clients_(*this) {}

CGrPhom& CPhomGame::Table() {
    return CGui::Inst().Phom();
}

void CPhomGame::SetGameStage(int newStage, int time) {
    stage = newStage;
    stageTime = static_cast<float>(time);
    if (stage == kStageWaiting) {
        ResetData();
        Table().Reset();
    } else if (stage == kStageResult) {
        Table().HideButtonControl();
    }
}

void CPhomGame::ResetData() {
    CGameLogic::ResetData();
    clients_.Reset();
    suitsNext_ = false;
    UnselectAllCard();
}

const CGameClient* CPhomGame::GetPlayerFirstTurn() const {
    for (const CGameClient& player : Players()) {
        // The starter is known by his tenth card, so this finds him only until he discards.
        // Without such a hand the result is null.
        if (clients_[player].hand.Size() == phom::kHandSize + 1) return &player;
    }
    return nullptr;
}

void CPhomGame::RequestTalaPickCard() {
    CSocket::Inst().Send(CPacket(MT_REQUEST_TALA_PICK_CARD));
}

void CPhomGame::RequestEatCard() {
    CSocket::Inst().Send(CPacket(MT_REQUEST_EAT_CARD));
    UnselectAllCard();
    Table().HideButtonEatCard();
}

// The card stays the one to discard until the server confirms that it has gone.
void CPhomGame::RequestTalaPutCard() {
    if (!cardToDiscard_) return Table().ShowNotifyPopup("Bạn chưa chọn quân bài!");
    const CCard card = *cardToDiscard_;
    if (!CPhomRule::CheckPutCard(Mine().hand, card)) return Table().ShowNotifyPopup("Đánh bài không hợp lệ!");
    // Disabled before sending, so that a second press does not repeat the discard.
    Table().SetButtonPutCardDisable();
    CPacket request(MT_REQUEST_TALA_PUT_CARD);
    CSocket::Inst().Send(WriteCard(request, card));
    selected_.Reset();
}

void CPhomGame::RequestTalaDownCard() {
    if (subStage_ != phom::SubStage::kLayDown) return;
    const CPhomCardSet melds = CPhomRule::SetGroupID(selected_, Mine().laid);
    // Nothing is sent when the selection yields no melds.
    if (melds.IsEmpty()) return;

    const CPhomCardSet& hand = Mine().hand;
    // Melds that use up the whole hand make it kU. The points sent are those left over: a hand of
    // 30 with melds of 24 sends 6.
    const phom::Outcome outcome = melds.Size() == hand.Size() ? phom::Outcome::kU : phom::Outcome::kRanked;
    CPacket request(MT_REQUEST_TALA_DOWN_CARD);
    request.WriteInt(static_cast<int>(outcome)).WriteInt(phom::GetSum(hand) - phom::GetSum(melds));
    CSocket::Inst().Send(phom::WriteLaidCards(request, melds));
    UnselectAllCard();
}

void CPhomGame::RequestTalaContributeCard() {
    // Cards can be contributed only by a player who has already laid down a meld himself.
    if (subStage_ != phom::SubStage::kLayDown || Mine().laid.IsEmpty() || selected_.IsEmpty()) return;
    CPacket request(MT_REQUEST_TALA_CONTRIBUTE_CARD);
    CSocket::Inst().Send(WriteCountedCards(request, selected_));
}
