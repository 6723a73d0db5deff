// A table that plays with the shared deck. While it is shown the card holder serves it, so a game plugs in by
// deriving from this class and answering the questions of CCardHolderDelegate.
#pragma once

#include "tables/shared/card_holder_delegate.h"
#include "tables/shared/table.h"

class CGrCardHolder;

class CGrCardTable : public CGrTable, public CCardHolderDelegate {
public:
    void Show() override;
    void Hide() override;
    // Both also gather the cards in.
    void Clear() override;
    void Reset() override;

    // The number on another player's cards. The local player has none while he plays.
    void ShowCardCount(int seat, int count);
    void ShowCardCountAll();
    void HideCardCount();

    // The mark of a player who has passed.
    void ShowLeftTurn(int seat);
    void HideLeftTurn();

protected:
    using CGrTable::CGrTable;

    // Whether a hand of that size shows its number.
    virtual bool ShowsCardCount(int /*count*/) const { return true; }

    static CGrCardHolder& Cards();
    // Gathers the cards in and deals so many to every player, and `extra` more, starting with `first`.
    static void DealCards(const CGameClient& first, int cardsEach, int extra = 0);

    // The seat's point as a card position, which counts from the table's centre.
    platform::Vec2 GetSeatCardPos(int seat) const;
    // A card of the local player's hand: a centred row whose cards overlap once they do not fit in `width`.
    static platform::Vec2 GetHandRowPos(int index, int count, int width = 1136);
};
