// The one pool of card pictures, 52 faces and 52 backs, that the card tables share. It finds the picture of a
// card, deals, and lays out what several games lay out alike; a layout of one game lives with that game.
//
// It keeps no state of the game. Hands and positions come from the table on show, and each picture records
// the seat and the place in which it lies. Cards are given in the numbering of that table's game.
#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "tables/shared/card_holder_delegate.h"
#include "tables/shared/card_sprite.h"

class CGameLogic;

// Which end of a row of cards lies on its base point.
enum class RowAnchor { kFirstCard, kLastCard };

class CGrCardHolder {
public:
    explicit CGrCardHolder(platform::Node& parent);
    CGrCardHolder(const CGrCardHolder&) = delete;
    CGrCardHolder& operator=(const CGrCardHolder&) = delete;

    // Serves that table from now on, or none, and resets.
    void SetTable(CCardHolderDelegate* table);
    // Drops a running deal, hides and frees every card, and takes no more touches.
    void Reset();
    void SetVisible(bool visible);
    void OnFrame(float dt);

    // A deal turns touches off, and on again at its end.
    bool IsInputEnabled() const { return inputEnabled_; }
    void EnableInput() { inputEnabled_ = true; }

    // Finding pictures. There is none for a card that the deck lacks.

    // The card's face wherever it lies, or a free back for a hidden card.
    CGrCard* GetGrCard(CCard card);
    // The card's face, brought to that seat and place. It takes the spot of a back that lies there, so that
    // another player's card turns up where it lay. There is none for a hidden card.
    CGrCard* GetGrCard(CCard card, int seat, CardPlace place);
    // The same for the Mậu Binh layouts, which note their misses in the log apart from the others'.
    CGrCard* GetGrCardBinh(CCard card, int seat, CardPlace place);
    // The card's face wherever it lies, or a free face for a hidden card.
    CGrCard* GetGrCardByValue(CCard card);
    // Faces come before backs.
    CGrCard* GetCardImageByIndex(int handIndex, int seat, CardPlace place);
    std::deque<CGrCard>& Faces() { return faces_; }
    std::deque<CGrCard>& Backs() { return backs_; }

    // Brings the card in front of all others.
    void OnTopIndex(CGrCard& card);
    // Exchanges position, seat, place, hand index, side and visibility.
    void SwapTwoGrCard(CGrCard& one, CGrCard& other);

    // The animated deal (card_holder_deal.cpp).

    // Deals `total` cards round `perPass` players, starting with `first`.
    void Distribute(const CGameClient& first, int total, int perPass);
    // Deals the next card of `count` players' hands.
    void DistributeContinue(const CGameClient& first, int count);
    // Tells DistributeContinue how many cards each hand holds, after they were laid out without a deal.
    void SetDealtPasses(int passes) { pass_ = passes; }
    bool IsDealing() const { return deal_.has_value(); }
    // Hands out the rest of a running deal at once, for a message that has overtaken it.
    void SkipDeal();

    // Layouts (card_holder_layout.cpp).

    // Stacks a back for each card of the player's hand at once, for joining a running round.
    void Distribute2(const CGameClient& player);
    // Moves the local player's hand into order, face up. It does nothing for anyone else, or while watching.
    void ArrangeHoldCard(const CGameClient& player);
    // Turns up what is left of the player's hand, in a row from the position of its first card, moved by
    // `shift`.
    void ArrangeOpenCard(const CGameClient& player, RowAnchor anchor, platform::Vec2 shift = {});
    // Takes the played cards off the table.
    void CloseCardDown();

private:
    struct Deal {
        std::vector<int> userIds;  // one pass, in order
        int total = 0;
        int dealt = 0;
        float wait = 0;  // seconds until the next card
    };

    // The rules object, if there is a table to go with it.
    CGameLogic* Logic() const;
    CGrCard* FindFace(CCard card);
    CGrCard* BringFace(CCard card, int seat, CardPlace place, std::string_view noBackNote);
    void SwapCard(CGrCard& back, CGrCard& face);
    void ListenToTouches(CGrCard& card);
    bool TakesTouches(const CGrCard& card) const;

    void StartDeal(const CGameClient& first, int total, int perPass);
    void DealCard(const CGameClient& player);
    // Returns whether the card completed a pass.
    bool CountDealtCard(Deal& deal);
    CGameClient* NextReceiver(const Deal& deal) const;
    void FinishDeal(Deal& deal);

    platform::Node& root_;
    std::deque<CGrCard> backs_;
    std::deque<CGrCard> faces_;  // by rank, then by suit
    CCardHolderDelegate* table_ = nullptr;
    std::optional<Deal> deal_;
    int pass_ = 0;  // the hand index of the cards being dealt
    int nextZOrder_ = 0;
    bool inputEnabled_ = false;
};
