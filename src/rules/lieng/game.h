// The rules object of a Liêng table. It follows the server's messages, drives the table's screen, and plays
// the move that the local player has armed when his turn comes.
#pragma once

#include "rules/shared/betting_game.h"
#include "rules/shared/per_chair.h"

struct CLiengClient : CBettingClient {
    bool inHand = false;  // after a tie, only those who drew or bought in
    double money = 0;     // as last reported during the hand
};

class CLiengGame : public CBettingGame {
public:
    CLiengGame();

    void OnReceive(CPacket& packet) override;
    void SetGameStage(int newStage, int time) override;
    void ResetData() override;
    CLiengClient& RecordOf(const CGameClient& player) override { return records_[player]; }

    // Only a raise has an amount.
    void RequestLiengCallBet(BetCode code, double amount = 0);
    // Ends the squeeze.
    void RequestLiengOpenCard();
    void RequestLiengBuyCard();

private:
    // What the turn holder may do.
    struct TurnOptions {
        bool raiseMode = false;
        bool canCheck = false;
        bool raiseFlag = false;
    };

    CGrBettingTable& Screen() const override;
    void ShowStake(const CGameClient& player, const Stake& stake) override;
    bool AmInHand() { return IsPlaying() && records_[*me].inHand; }

    void BeginSqueeze();
    void BeginBuyIn();

    void ProcessLiengSetCard(CPacket& packet);
    void ProcessLiengSetCardContinue(CPacket& packet);
    void ProcessLiengOpenCard(CPacket& packet);
    void ProcessLiengCallBet(CPacket& packet);
    void ProcessLiengBuyCard(CPacket& packet);

    void ProcessLiengSetTurn(CPacket& packet);
    // Reads on to the end of the options, and returns the table total that lies among them.
    static double ReadTurnOptions(CPacket& packet, TurnOptions& options);
    void OfferControls(const TurnOptions& options);
    void PlayAutomatically(bool canCheck);

    // After a tie everybody is out, until the server says otherwise.
    void ResetBuyCard();
    void ProcessLiengBuyCardInfor(CPacket& packet);
    void ProcessLiengGameResult(CPacket& packet);
    void ReadTieResult(CPacket& packet, int rows);
    void ReadDecidedResult(CPacket& packet, int rows);
    void ShowHand(const CGameClient& player, const CCardSet& hand);

    // game_snapshots.cpp
    void ProcessLiengGameData(CPacket& packet);
    void ProcessViewerData(CPacket& packet);
    void ReadRejoinedBetting(CPacket& packet, int rows, int seconds);
    void ReadRejoinedPlayer(CPacket& packet);
    void ReadWatchedPlayer(CPacket& packet);

    PerChair<CLiengClient> records_;
};
