// What Liêng and Xì Tố share: an ante, rounds of betting, stages in which everybody has one thing to do, and
// a pot. Stakes stay in the accounts until the hand is settled. There are no side pots: a winner who is all
// in takes from nobody more than he staked himself.
#pragma once

#include "rules/shared/betting.h"
#include "standin/card_table.h"

namespace standin {

class BettingTable : public CardTable {
protected:
    static constexpr int kDealSeconds = 2;

    struct MessageTypes {
        int callBet;
        int close;
        int setGoldBet;
        int setTurn;
    };

    struct Bettor {
        CCardSet hand;
        bool inHand = false;
        bool folded = false;
        double stake = 0;     // in all
        double roundBet = 0;  // in this round of betting
    };

    BettingTable(const TableSetup& setup, MessageTypes types);

    // --- What a game supplies

    // What follows the table total in a turn that allows raising.
    virtual void WriteRaises(CPacket& packet, int chair) const = 0;
    // Two or more are still in.
    virtual void OnBettingOver() = 0;
    virtual void OnOthersFolded(int winner) = 0;

    // --- What a game uses

    // Begins a hand, with everybody in it.
    void TakeAntes();
    void AnnounceStakes() const;
    // Those who are in the hand and have not folded.
    std::vector<int> Contenders() const;
    double Money(int chair) const;
    double Pot() const;
    double AmountToCall(int chair) const;

    void StartBetting();
    // Any code but check, call and fold raises by `raise`. A move that is not allowed is asked for again.
    void OnMoveRequest(int chair, BetCode code, double raise);

    // A stage in which each contender has one thing to do. `doIt` runs when he asks, after a moment for a
    // bot, or when the time is up. `then` follows the last of them.
    void StartTask(int stage, int seconds, std::function<void(int chair)> doIt, std::function<void()> then);
    bool HasTask(int chair) const { return tasks_.contains(chair); }
    void DoTask(int chair);

    // The stage, its seconds and the number of players.
    void WriteSnapshotHeader(CPacket& packet) const;
    CPacket& WriteStake(CPacket& packet, int chair) const;
    void WriteTurnOptions(CPacket& packet) const;
    // Pays the winner, adds a row for each player to `result`, and ends the round with it.
    void Settle(int winner, CPacket result, bool withCards);

    std::vector<Bettor> bettors_;  // by chair

private:
    bool CanRaise(int chair) const;
    void PassTurn(int after);
    void AnnounceTurn() const;
    void MoveAutomatically(int chair);
    void Move(int chair, BetCode code, double raise = 0);

    const MessageTypes types_;
    std::set<int> toMove_;
    int raises_ = 0;

    std::set<int> tasks_;
    std::function<void(int chair)> doTask_;
    std::function<void()> afterTasks_;
};

}  // namespace standin
