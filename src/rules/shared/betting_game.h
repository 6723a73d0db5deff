// The rules object of a game in which players bet on their hands turn by turn: Liêng and Xì Tố. It reads what
// the two games' messages have in common. What they say of a player who is not at the table is skipped.
#pragma once

#include "core/state/game_logic.h"
#include "rules/shared/betting.h"
#include "rules/shared/card_wire.h"
#include "rules/shared/result_row.h"

class CGrBettingTable;

// What both games keep for a chair during a hand.
struct CBettingClient {
    CCardSet hand;        // in the order of the deal, with hidden cards for those that may not be seen
    bool opened = false;  // he has done what the deal asks of him: squeezed, or chosen a card to show
    bool folded = false;
};

class CBettingGame : public CGameLogic {
public:
    virtual CBettingClient& RecordOf(const CGameClient& player) = 0;
    // Whether this is the local player, and he takes part.
    bool IsMe(const CGameClient& player) const { return IsPlaying() && &player == me; }

protected:
    // A player's money and what he has put in, as the lists of both games begin their rows.
    struct Stake {
        int userId = 0;
        double money = 0;
        double bet = 0;
    };
    static constexpr int kStakeSize = kIntSize + 2 * kDoubleSize;

    // A row of a result. The amount has no sign yet, because the games read `won` differently.
    struct Outcome {
        ResultRow row;
        int won = 0;
        CCardSet hand;
    };

    CBettingGame(GameId game, ValueRange values, int fullHand);

    virtual CGrBettingTable& Screen() const = 0;
    virtual void ShowStake(const CGameClient& player, const Stake& stake);

    static Stake ReadStake(CPacket& packet);
    // Hidden cards keep their places. Whatever exceeds a full hand is dropped.
    CCardSet ReadHand(CPacket& packet, int count) const;
    // `rows` outcomes with `cards` cards each, or as many as the message holds.
    std::vector<Outcome> ReadOutcomes(CPacket& packet, int rows, int cards) const;

    // Returns who bet.
    const CGameClient* ProcessCallBet(CPacket& packet);
    void ProcessClose(CPacket& packet);
    void ProcessSetGoldBet(CPacket& packet);

    // The local player gets `own`, and everybody else as many hidden cards.
    void DealHands(const CCardSet& own);
    // A folded hand stays hidden.
    void RevealHand(const CGameClient& player, const CCardSet& hand);
    static void StoreOutcome(CGameClient& player, const Outcome& outcome, bool won);
    // Runs the player's timer, and no other.
    void GiveTurn(CGameClient* player, int seconds);

    // Reads the stage of a running hand, which a player gets on rejoining and on watching, and starts afresh
    // in it. Returns its seconds.
    int BeginSnapshot(CPacket& packet);

private:
    void ShowMove(const CGameClient& player, BetCode code);

    const ValueRange values_;
    const int fullHand_;
};
