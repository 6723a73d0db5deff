// The rules object of a Phỏm table. It follows the server's messages, keeps every player's cards and the
// local player's selection, drives the table's screen, suggests what to lay down and to send, and sends the
// moves. A message that names a player who is not at the table, or a card that the deck lacks, is ignored.
#pragma once

#include <optional>

#include "core/net/packet.h"
#include "core/state/game_logic.h"
#include "rules/phom/card.h"
#include "rules/phom/messages.h"
#include "rules/shared/per_chair.h"

class CGrPhom;

class CPhomGame : public CGameLogic {
public:
    CPhomGame();

    void OnReceive(CPacket& packet) override;
    void SetGameStage(int newStage, int time) override;
    void ResetData() override;

    const CPhomClient& CardsOf(const CGameClient& player) const { return clients_[player]; }
    // The starter, for as long as he holds his extra card.
    const CGameClient* GetPlayerFirstTurn() const;
    bool IsMyTurn() const { return me && turnHolder == me; }

    // The local player's moves (game.cpp). They are for his turn only.
    void RequestTalaPickCard();
    void RequestEatCard();
    void RequestTalaPutCard();
    // Sends nothing unless every selected card lies in a meld.
    void RequestTalaDownCard();
    void RequestTalaContributeCard();

    // His hand (game_selection.cpp). Only its cards can be selected, and none while he watches.
    bool CheckCardSelected(CCard card) const { return selected_.Contains(card); }
    void SelectCard(CCard card);
    void UnselectCard(CCard card);
    void UnselectAllCard();
    // Melds first, and then the rest by value and by suit by turns. It drops the selection.
    void ArrangeCard();

private:
    static CGrPhom& Table();
    CPhomClient& Mine() { return clients_[*me]; }

    // game_selection.cpp
    void Suggest();
    void SuggestDownGroup();
    void SuggestSendCard();

    // game_messages.cpp
    void ProcessTalaSetCard(CPacket& packet);
    void ProcessTalaSetTurn(CPacket& packet);
    void ProcessTalaPickCard(CPacket& packet);
    void ProcessTalaPutCard(CPacket& packet);
    void ProcessTalaEatCard(CPacket& packet);
    void ProcessTalaEatChicken(CPacket& packet);
    void ProcessTalaMoveCardDown(CPacket& packet);
    void ProcessTalaDownGroup(CPacket& packet);
    void ProcessContributeCard(CPacket& packet);
    void ProcessTalaOpenCard(CPacket& packet);
    void ProcessTalaGameResult(CPacket& packet);
    void ProcessPhomGameData(CPacket& packet);
    void ProcessViewerData(CPacket& packet);

    // Reads one player's cards of a running round. Returns him if he is at the table.
    const CGameClient* ReadPlayerBlock(CPacket& packet);
    void BeginMyTurn(phom::SubStage subStage);
    void AddToHand(const CGameClient& player, const CPhomCard& card);
    void TakeFromHand(const CGameClient& player, CCard card);

    PerChair<CPhomClient> clients_;
    phom::SubStage subStage_ = phom::SubStage::kNoMove;  // of the local player's latest turn
    CPhomCardSet selected_;
    std::optional<CCard> cardToDiscard_;  // the latest selected
    bool suitsNext_ = false;              // which order `ArrangeCard` gives next
};
