// The screen of Liêng: five seats with their bets and the names of their hands, the pot, the local player's
// squeeze and controls, and the buy-in after a tie.
#pragma once

#include "tables/lieng/controls.h"
#include "tables/shared/betting_table.h"

namespace platform {
class Label;
class Sprite;
}  // namespace platform

class CLiengGame;

class CGrLieng : public CGrBettingTable {
public:
    explicit CGrLieng(platform::Node& parent);

    void Hide() override;

    CGrLiengControls& Controls() { return controls_; }
    void UpdateGoldTable(double amount) override;
    void UpdateGoldBet(int seat, double amount) override;
    // Hides the controls, the turn timers and the last move.
    void EndBetting();

    // What the player's hand is worth, across his cards.
    void LiengShowTextScore(const CGameClient& player);
    void LiengHideAllTextScore();

    // The marks on the seats. Only a player who is still in the hand can draw (hòa); thua is to lose.
    void LiengShowAvatarHoa(const CGameClient& player);
    void LiengShowAvatarThua(const CGameClient& player);
    void LiengResetAvatarWinLost();
    void HideLiengMaskAvatar();
    void ShowLiengTextMuaBai(const CGameClient& player);
    void HideAllLiengTextMuaBai();

    void LiengShowButtonBuyCard();
    void LiengHideButtonBuyCard();

    // The cards (table_cards.cpp).

    void SetCard(const CGameClient& first);
    // Both lay a hand out at once: for a player who rejoins, and for one who comes to watch.
    void DistributeLieng(const CGameClient& player);
    void Distribute2(const CGameClient& player);
    // Stacks the local player's cards in the middle, for him to squeeze.
    void LiengShowCardView();
    // Ends the squeeze: lays them beside his seat.
    void LiengOpenCard();
    // At the showdown.
    void LiengOpenAllCard(const CGameClient& player);

private:
    // An amount on its picture.
    struct Badge {
        void Show(double amount) const;
        void Hide() const;

        platform::Sprite& picture;
        platform::Label& label;
    };

    // Only while the table has its rules object, as it has whenever it is on show.
    static CLiengGame& Game();
    Badge AddTotalBadge();
    Badge AddBetBadge(int seat);
    void HideMarks(SeatMark mark);

    void ClearRound() override;
    std::optional<SeatAction> ActionOf(const CGameClient& player, BetCode code) const override;
    void ShowFold(const CGameClient& player) override;

    // Where a card lies once it is open. That is where it was dealt, except on seat 0.
    platform::Vec2 GetOpenPos(int seat, int index) const;
    void TurnUpHand(const CGameClient& player);
    static bool IsSqueezing();

    platform::Vec2 GetDistributePos(int seat, int index) const override;
    DealtSide GetDealtSide(const CGameClient& player, int index) const override;
    void OnCardDown(CGrCard& card) override;
    void OnCardMove(CGrCard& card) override;
    void OnCardUp(CGrCard& card) override;

    CGrLiengControls controls_;
    platform::Widget& buyButton_;
    Badge total_;
    // By seat.
    std::vector<Badge> bets_;
    std::vector<platform::Sprite*> scores_;
};
