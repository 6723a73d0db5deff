// The rules object of a Tiến Lên table. It follows the server's messages, drives the table's screen, and
// sends the local player's plays and passes. Cards move only once the server has confirmed a play.
#pragma once

#include "rules/shared/shedding_game.h"

class CGameTLMN : public CSheddingGame {
public:
    CGameTLMN();

    void OnReceive(CPacket& packet) override;
    void SetGameStage(int newStage, int time) override;

    void RequestTLMNPutCard(const CCardSet& cards);
    void RequestTLMNLeftTurn();

private:
    CGrSheddingTable& Screen() const override;
    void SortByColor(CCardSet& hand) const override;

    void ProcessSetTurn(CPacket& packet);
    void ProcessGameResult(CPacket& packet);
    void ProcessGameData(CPacket& packet);
    void ProcessViewerData(CPacket& packet);
};
