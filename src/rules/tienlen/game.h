// The rules object of a Tiến Lên table. It follows the server's messages, drives the table's screen, and
// sends the local player's plays and passes. Cards move only once the server has confirmed a play.
#pragma once

#include "rules/shared/shedding_game.h"
#include "rules/tienlen/plays.h"

// What Tiến Lên keeps of a chair is what every shedding game keeps.
using CTLMNClient = CSheddingClient;

class CGameTLMN : public CSheddingGame {
public:
    CGameTLMN();

    void OnReceive(CPacket& packet) override;

    void RequestTLMNPutCard(const CTLMNCardSet& cards);
    void RequestTLMNLeftTurn();

    // On the local player's turn his hand is darkened but for the cards that can beat the table. A deal that
    // is still running gets the hint at its end.
    void ShowSuggestions();

private:
    void OnStageEntered() override;

    void ProcessSetTurn(CPacket& packet);
    void ProcessGameResult(CPacket& packet);
    void ProcessSnapshot(CPacket& packet, Snapshot kind);
};
