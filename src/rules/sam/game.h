// The rules object of a Sâm table. It follows the server's messages, drives the table's screen, and sends the
// local player's declaration, plays and passes.
#pragma once

#include "rules/sam/plays.h"
#include "rules/shared/shedding_game.h"

// What Sâm keeps of a chair is what every shedding game keeps.
using CSamClient = CSheddingClient;

class CGameSam : public CSheddingGame {
public:
    CGameSam();

    void OnReceive(CPacket& packet) override;

    // Declares Sâm, and declines to.
    void RequestSamRegister();
    void RequestLeftSamRegister();
    void RequestSamPutCard(const CSamCardSet& cards);
    void RequestSamLeftTurn();

private:
    void OnStageEntered() override;

    void ProcessSamSetTurn(CPacket& packet);
    // Returns the player who declared, if he is at the table.
    const CGameClient* ProcessSamRegister(CPacket& packet);
    void ProcessSamGameResult(CPacket& packet);
    void ProcessSamGameData(CPacket& packet);
    void ProcessViewerData(CPacket& packet);
    void ReadDeclarers(CPacket& packet);
};
