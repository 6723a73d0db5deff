// The screen of Xì Tố: five seats with their open cards and bets, the pot and the amount to call, eight bet
// buttons, and the two views in the middle in which the local player chooses a card and squeezes his fifth.
#pragma once

#include "rules/xito/messages.h"
#include "tables/shared/betting_table.h"

namespace platform {
class Label;
class Sprite;
}  // namespace platform

class CXiToGame;

class CGrXiTo : public CGrBettingTable {
public:
    explicit CGrXiTo(platform::Node& parent);

    void UpdateGoldTable(double amount) override;
    void UpdateGoldBet(int seat, double amount) override;
    // The amount to call.
    void XiToUpdateGoldFollow(double amount);

    // Both show all eight buttons: the first on the local player's turn, and the second, greyed, to everyone
    // else and between his turns.
    void XiToSetBgButtonBet(std::span<const BetCode> allowed);
    void XiToShowDisableAll() { XiToSetBgButtonBet({}); }

    // Names the local player's hand.
    void XiToShowTypeCard(xito::HandType type);
    // The showdown: ends the betting, and names the winning hand.
    void XiToUpdateGuiInGame(xito::HandType winner);

    // The cards (table_cards.cpp).

    // The deals of the first two cards, and of one more each.
    void SetCard();
    void XiToSetCardConTinue(const CGameClient& first);
    // Both lay a hand out at once: for a player who rejoins, and for one who comes to watch.
    void DistributeXiTo(const CGameClient& player);
    void XiToSetCardView(const CGameClient& player);

    // The local player's choice of the card to show, and anybody's chosen card.
    void XiToShowOpenCard();
    void XiToOpenCard(const CGameClient& player, CCard shown);
    // The local player's squeeze, and anybody's fifth card.
    void XiToShowOpenCardContinue();
    void XiToOpenCardContinue(const CGameClient& player);
    // At the showdown. A losing hand is darkened.
    void XiToOpenAllCard(const CGameClient& player, bool won);

private:
    // Only while the table has its rules object, as it has whenever it is on show.
    static CXiToGame& Game();
    void ShowAmount(platform::Label& label, std::string_view caption, double amount);

    void ClearRound() override;
    std::optional<SeatAction> ActionOf(const CGameClient& player, BetCode code) const override;
    void ShowFold(const CGameClient& player) override;

    static float ScaleOf(const CGameClient& player);
    CGrCard* TurnUpInHand(const CGameClient& player, int index);
    void ArrangeHoldCard();
    static bool IsSqueezed(const CGrCard& card);

    platform::Vec2 GetDistributePos(int seat, int index) const override;
    DealtSide GetDealtSide(const CGameClient& player, int index) const override;
    void OnFinishSetCard() override;
    bool TouchesEndOffCards() const override { return true; }
    void OnCardDown(CGrCard& card) override;
    void OnCardMove(CGrCard& card) override;
    void OnCardUp(CGrCard& card) override;

    platform::Node& amounts_;  // behind the next two
    platform::Label& total_;
    platform::Label& toCall_;
    platform::Label& handType_;
    platform::Sprite& banner_;
    std::vector<platform::Widget*> buttons_;
    std::vector<platform::Label*> bets_;  // by seat
};
