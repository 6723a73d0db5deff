// The tricks of Tiến Lên and Sâm. Players in turn beat the last play or pass, and who has passed is out until
// the trick ends. Whoever played last leads the next one, and the first to shed all his cards wins.
#pragma once

#include "standin/card_table.h"

namespace standin {

class SheddingTable : public CardTable {
protected:
    // The game's numbers for the messages that both games lay out alike.
    struct MessageTypes {
        int setCard;
        int putCard;
        int leftTurn;
        int openCard;
    };

    SheddingTable(const TableSetup& setup, MessageTypes types);

    // --- What a game supplies

    virtual bool IsLegal(const CCardSet& play) const = 0;
    virtual void AnnounceTurn() = 0;
    virtual void OnHandShed(int winner) = 0;

    // --- What a game uses

    void Deal(int handSize);
    int HolderOfLowestCard() const;
    void GiveTurn(int chair);
    // For a person's requests, which count only on his turn. After an illegal play the turn is announced
    // again.
    void OnPlayRequest(int chair, CPacket& request);
    void OnPassRequest(int chair);
    void OpenHands() const;
    // One bet for each card.
    void PayForCardsLeft(int winner);
    void WriteResults(CPacket& packet, int winner) const;

    const CCardSet& Hand(int chair) const { return hands_[chair]; }
    const CCardSet& TableCards() const { return tableCards_; }
    // The two halves of a snapshot, which follow its number of players.
    void WriteHands(CPacket& packet, int ownChair, bool withCounts = true) const;
    void WriteTrick(CPacket& packet) const;

private:
    void MoveAutomatically(int chair);
    // The cards that a bot would play from the hand, or none to pass.
    CCardSet ChoosePlay(const CCardSet& hand) const;
    void Play(int chair, const CCardSet& play);
    void Pass(int chair);
    // The next chair that may still answer the last play, if any.
    int NextChallenger(int chair) const;
    void StartTrick();

    const MessageTypes types_;
    std::vector<CCardSet> hands_;
    CCardSet tableCards_;
    int lastPlayer_ = kNoChair;
    std::set<int> passed_;
};

}  // namespace standin
