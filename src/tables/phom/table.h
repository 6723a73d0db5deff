// The screen of Phỏm: four seats, each with its discards, eaten cards and melds, the stock in the middle, and
// the local player's hand above the buttons of his turn.
#pragma once

#include "rules/phom/card.h"
#include "rules/phom/messages.h"
#include "tables/shared/card_sprite.h"
#include "tables/shared/card_table.h"

class CPhomGame;

class CGrPhom : public CGrCardTable {
public:
    explicit CGrPhom(platform::Node& parent);

    // Buttons and results (table.cpp).

    // The buttons of the local player's move, and whether he may raise several cards for it.
    void OfferMove(phom::SubStage subStage);
    // For another player's turn: Sort, with Draw and Put disabled.
    void ShowWaitingButtons();
    void ShowOnlyButtonSort();
    void HideButtonControl();
    void HideButtonEatCard();
    void HideButtonDownCard();
    void SetButtonPutCardDisable() { SetButtonDisable(putButton_); }

    // The rank counts only for an outcome that is ranked.
    void ShowClientResult(const CGameClient& player, phom::Outcome outcome, int rank);

    // The cards (table_cards.cpp). Each event follows the rules object's record of it.

    // The deal.
    void SetCard();
    void ShowStock();
    void TalaPickCard(const CGameClient& player);
    void PutCard(const CGameClient& player, CCard card);
    void TalaEatCard(const CGameClient& eater, const CGameClient& previous, CCard card);
    void TalaMoveCardDown(const CGameClient& from, const CGameClient& to);
    void TalaDownCard(const CGameClient& player, const CPhomCardSet& cards);
    void TalaContributeCard(const CGameClient& sender, const CGameClient& receiver, CCard card);
    void TalaOpenCard(const CGameClient& player);

    // Lays out all of the player's cards, between two lines in the log.
    void ArrangePhomCardHolder(const CGameClient& player);
    // The same without the log lines, for melds laid down and cards sent.
    void ArrangePhomCardHolder1(const CGameClient& player);
    // Lays out the local player's hand, in front of everything else.
    void ArrangeHoldCard();
    // Raises the selected cards of his hand, and lowers the others.
    void ShowSelection();

private:
    // Only while the table has its rules object, as it has whenever it is on show.
    static CPhomGame& Game();
    // Whether the seat's hand lies open in a row, as the local player's does while he plays.
    static bool IsMySeat(int seat);

    void ClearRound() override;
    void OnFinishSetCard() override;
    void OnCardUp(CGrCard& card) override;
    void OnButtonSortClick();
    // Binds a button that acts on the local player's turn only.
    void BindMove(platform::Widget& button, void (CPhomGame::*request)(), bool greysAtOnce = false);

    CCard ToPoolCard(CCard card) const override;
    std::vector<CCard> GetHoldCards(const CGameClient& player) const override;
    platform::Vec2 GetDistributePos(int seat, int index) const override;
    platform::Vec2 GetRestPos() const override;
    platform::Vec2 GetHandCardPos(int index) const;

    // Another player's card sets out from `from`, and the local player's from where it lies.
    void TakeFromHand(CCard card, int seat, platform::Vec2 from, CardPlace place);
    void ArrangeHiddenHand(const CGameClient& player);
    void ArrangeDownCardPhom(const CPhomCardSet& discards, int seat);
    void ArrangeGroupCard(const CPhomCardSet& laid, int seat);
    void ArrangeEatCard(const CGameClient& player);
    void BringSideHandsForward();

    platform::Widget& sortButton_;
    platform::Widget& putButton_;
    platform::Widget& pickButton_;
    platform::Widget& downButton_;
    platform::Widget& sendButton_;
    platform::Widget& eatButton_;
    bool selectsSeveral_ = false;  // otherwise a new selection drops the one before
};
