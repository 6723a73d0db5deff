// The rules object of a Xì Tố table. It follows the server's messages, drives the table's screen, and sends
// the local player's choice of a card, his bets and the end of his squeeze. The server works out all amounts.
#pragma once

#include "rules/shared/betting_game.h"
#include "rules/shared/per_chair.h"

// The cards of Xì Tố are plain ones, and its hands the shared betting hands.
using CXiToCard = CCard;
using CXiToCardSet = CCardSet;

// Once he has chosen, the card that he shows is the second of his hand.
struct CXiToClient : CBettingClient {
    bool fifthOpen = false;
};

class CXiToGame : public CBettingGame {
public:
    CXiToGame();

    void OnReceive(CPacket& packet) override;
    void SetGameStage(int newStage, int time) override;
    void ResetData() override;
    CXiToClient& RecordOf(const CGameClient& player) override { return records_[player]; }

    void RequestXiToCallBet(BetCode code);
    // Chooses the card to show.
    void RequestOpentCard(int handIndex);
    // Ends the squeeze of the fifth card.
    void RequestOpentCardContinue();

private:
    CGrBettingTable& Screen() const override;

    void BeginChoice();
    void BeginSqueeze();

    void ProcessXiToSetCard(CPacket& packet);
    void ProcessXiToSetCardContinue(CPacket& packet);
    void ProcessXiToOpenCard(CPacket& packet);
    void ProcessXiToOpenCardContinue(CPacket& packet);
    void ProcessXiToCallBet(CPacket& packet) { ProcessCallBet(packet); }
    void ProcessXiToSetGoldBet(CPacket& packet);
    void ProcessXiToSetTurn(CPacket& packet);
    // Reads what the turn holder may do and sets the buttons to match. Returns the table total.
    double ReadTurnOptions(CPacket& packet);
    void ProcessXiToGameResult(CPacket& packet);

    // game_snapshots.cpp
    enum class Snapshot { kRejoining, kWatching };
    void ProcessXiToGameData(CPacket& packet);
    void ProcessViewerData(CPacket& packet);
    // Returns the stage's seconds.
    int ReadSnapshot(CPacket& packet, Snapshot kind);
    void ReadFirstCards(CPacket& packet, Snapshot kind);
    void ReadBettor(CPacket& packet, Snapshot kind, int cards);
    void Restore(const CGameClient& player, const CXiToClient& record, Snapshot kind);

    PerChair<CXiToClient> records_;
    double amountToCall_ = 0;  // only a turn that allows raising brings a new one
};
