// The screen of a game in which players race to shed their cards: Tiến Lên and Sâm. The local player's hand
// lies in a row, from which he raises the cards to play, above the buttons Sort, Pass and Put.
#pragma once

#include "rules/shared/card_list.h"
#include "tables/shared/card_sprite.h"
#include "tables/shared/card_table.h"

class CSheddingGame;

class CGrSheddingTable : public CGrCardTable {
public:
    // The deal. A player who only watches sees none.
    void SetCard();
    // Takes the table cards from the player's hand to the middle.
    void PutCard(const CGameClient& player);
    // Lays out the table cards of a round that is already running.
    void ArrangeDownCard() { ShowTableCards(); }
    // Turns up what the player has left at the end.
    void ArrangeOpenCard(const CGameClient& player);

    void HideButtonControl();
    void SetButtonSortCardNormal();
    // Pass and Put.
    void SetTurnButtonsNormal();
    void SetTurnButtonsDisable();

protected:
    // The scene has the buttons "ButtonSort", "ButtonLeft" (pass) and "ButtonPut". `watchedHandStep` spreads
    // the hand of seat 0 while it is not the local player's.
    CGrSheddingTable(platform::Node& parent, const TableLayout& layout, float watchedHandStep);

    // Which side of the seat its cards lie on.
    virtual bool HasCardsOnLeft(int seat) const = 0;
    // Where a hand that is turned up at the end lies, from the seat's cards.
    virtual platform::Vec2 GetOpenRowShift(int /*seat*/) const { return {}; }
    // Moves the pictures of a play, which are face up and in order, to their places.
    virtual void LayOutPlay(std::span<CGrCard* const> play) = 0;
    // Shows that the card has been selected or unselected.
    virtual void ShowSelection(CGrCard& card) = 0;
    virtual void OnButtonLeftClick() = 0;
    // Sends the selected cards, which are at least one and in value order, or says why they cannot be played.
    virtual void Play(const CCardSet& play) = 0;
    virtual void OnButtonSortClick();

    // Only while the table has its rules object, as it has whenever it is on show.
    static CSheddingGame& Game();
    // Turns up the table cards, taking them from the hand on `seat` if one is given, and lays them out.
    void ShowTableCards(int seat = CGrCard::kNoSeat);
    // Where a card of the local player's hand belongs: raised while it is selected.
    platform::Vec2 GetHandCardPos(CCard card) const;
    void ArrangeHoldCard();
    void RefuseIllegalPlay() { ShowNotifyPopup("Đánh bài không hợp lệ"); }
    // The x of the first card of a centred play, in whole points.
    static float GetPlayStartX(int count, float step);

    void ClearRound() override;

    platform::Widget& sortButton_;
    platform::Widget& passButton_;
    platform::Widget& putButton_;

private:
    std::vector<CCard> GetHoldCards(const CGameClient& player) const override;
    platform::Vec2 GetDistributePos(int seat, int index) const override;
    void OnCardUp(CGrCard& card) override;
    void OnButtonPutClick();

    const float watchedHandStep_;
};
