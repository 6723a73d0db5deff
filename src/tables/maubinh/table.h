// The screen of Mậu Binh. The local player taps his cards into 13 slots, and swaps them by dragging once all
// are placed. Then every hand is laid out in three rows and compared chi by chi.
#pragma once

#include <vector>

#include "tables/maubinh/client_result.h"
#include "tables/maubinh/time_counter.h"
#include "tables/shared/card_table.h"

class CBinhGame;
struct CBinhClient;

class CGrBinh : public CGrCardTable {
public:
    explicit CGrBinh(platform::Node& parent);

    void OnFrame(float dt) override;

    void ShowTimePlay(float seconds) { timeCounter_.Show(seconds); }
    void HideButtonControl();
    // The mark of a player whose arrangement is in.
    void ShowDone(const CGameClient& player, bool busted);
    // Shows how everybody fared in chi 1, 2 or 3, or the totals.
    void BinhUpdateClientResult(int chi);

    // Layouts (table_layout.cpp).

    // Both deal every hand: the first card by card, and the second at once.
    void SetCard();
    void SetCard3();
    // Moves the cards that the local player has placed to their slots.
    void ArrangeDownCardBinh();
    // Lays out the player's revealed cards, with chi 1 as the bottom row.
    void ArrangeGroupCardBinh(const CGameClient& player);

private:
    static CBinhGame& Game();

    void ClearRound() override;
    void OnFinishSetCard() override;
    // The buttons for a hand with cards left to place, and for a whole arrangement.
    void ShowButtonControl(bool allPlaced);
    void ShowClientResult(const CGameClient& player, int chi);

    void OnButtonSortClick();
    void OnButtonTuDongClick();
    void OnButtonXepLaiClick();
    void OnButtonXongClick();

    void OnCardDown(CGrCard& card) override;
    void OnCardMove(CGrCard& card) override;
    void OnCardUp(CGrCard& card) override;
    void OnCardDropped(const CGrCard& card, CBinhClient& mine);
    bool CanDrag(const CGrCard& card) const;

    // table_layout.cpp
    CCard ToPoolCard(CCard card) const override;
    static CCard FromPoolCard(CCard card);
    std::vector<CCard> GetHoldCards(const CGameClient& player) const override;
    platform::Vec2 GetDistributePos(int seat, int index) const override;
    void LayOutHand(const CGameClient& player);
    void ArrangeMyCards();
    // Darkens all but that chi of every revealed hand.
    void ShowHand(int chi);
    // The placed card that the dragged one lies on.
    const CGrCard* GetGrCardSwap(const CGrCard& dragged) const;

    platform::Widget& sortButton_;
    platform::Widget& autoButton_;
    platform::Widget& resetButton_;
    platform::Widget& doneButton_;
    CGrBinhTimeCounter timeCounter_;
    std::vector<CGrBinhClientResult> results_;  // by seat
    bool sortedBySuit_ = false;
};
