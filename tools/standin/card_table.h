// What the card games add to a table: a shuffled deck, turns with a time limit, and a round's winnings.
#pragma once

#include "rules/shared/card_wire.h"
#include "standin/table.h"

namespace standin {

class CardTable : public Table {
protected:
    static constexpr int kTurnSeconds = 20;
    static constexpr int kResultSeconds = 6;

    explicit CardTable(const TableSetup& setup);

    CCardSet ShuffledDeck(ValueRange values = {});
    // Takes `count` cards off the deck.
    static CCardSet Draw(CCardSet& deck, int count);

    // Gives the chair the turn. Unless the turn has ended by then, `automaticMove` runs after a moment's
    // thought for a bot or for someone who is gone, and when the time is up for a person.
    void StartTurn(int chair, std::function<void()> automaticMove, int seconds = kTurnSeconds);
    void EndTurn();
    // kNoChair between turns.
    int TurnChair() const { return turnChair_; }
    int SecondsLeftInTurn() const;
    // The id that messages give for a chair: -1 for none.
    int IdAt(int chair) const;

    // Moves at most what the payer has, and returns how much that was.
    double Pay(int payer, int payee, double amount);
    // What the chair has won, or lost, since the round began.
    double Winnings(int chair) const { return winnings_[chair]; }
    // The experience that the round is worth to the chair, as its winnings stand.
    int ExperienceGained(int chair) const;
    // The experience with that of this round. The account gets it from `FinishRound`.
    int ExperienceTotal(int chair) const;
    // The rows that ReadResultRow and ReadNamedResultRow read.
    CPacket& WriteResultRow(CPacket& packet, int chair, int rank) const;
    CPacket& WriteNamedResultRow(CPacket& packet, int chair, int rank) const;
    // The end of a row, which ReadEarnings reads.
    CPacket& WriteEarnings(CPacket& packet, int chair) const;
    // Ends the round in place of `EndRound`: announces the result stage, sends `result` and closes the books.
    void FinishRound(const CPacket& result, int resultSeconds = kResultSeconds);

private:
    Timers turnTimer_;
    int turnChair_ = kNoChair;
    double turnEnd_ = 0;
    std::vector<double> winnings_;
};

}  // namespace standin
