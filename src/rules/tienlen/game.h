// The rules object of a Tiến Lên table. It follows the server's messages, drives the table's screen, and
// sends the local player's plays and passes. Cards move only once the server has confirmed a play.
#pragma once

#include "rules/shared/shedding_game.h"

class CGameTLMN : public CSheddingGame {
public:
    CGameTLMN();

    void OnReceive(CPacket& packet) override;

    void RequestTLMNPutCard(const CCardSet& cards);
    void RequestTLMNLeftTurn();

private:
    void OnStageEntered() override;

    void ProcessSetTurn(CPacket& packet);
    void ProcessGameResult(CPacket& packet);
    void ProcessSnapshot(CPacket& packet, Snapshot kind);
};
