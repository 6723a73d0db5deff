// The screen of Ba Cây: six seats with a bet button each, the banker's mark, the local player's side bets,
// and the squeeze ("nặn bài"), in which he drags his cards aside to open them.
#pragma once

#include <array>

#include "tables/bacay/bet_button.h"
#include "tables/bacay/bet_popup.h"
#include "tables/bacay/side_bets.h"
#include "tables/shared/card_table.h"

class CBaCayGame;

class CGrBaCay : public CGrCardTable {
public:
    explicit CGrBaCay(platform::Node& parent);

    void Hide() override;
    void Clear() override;
    void UpdateInGameClient(const CGameClient& player) override;
    void HideInGameClient(int seat) override;

    // The banker's mark waits in the middle during the draw, and then moves beside his seat.
    void BaCayShowBanker();
    void BaCayShowIconBanker(const CGameClient& banker);

    // The banker has no bet button. Only a player who bets against him may use the others'.
    void BaCayEnableButtonBet();
    void DisableButtonBet() { ShowBetButtons(false); }
    // Everybody starts at the table bet.
    void BaCayShowAllClientBet();
    void BaCayShowBetClient(const CGameClient& player, double amount);
    void HideBetList() { popup_.Hide(); }
    CGrBaCaySideBets& SideBets() { return sideBets_; }
    // The popup stops offering that side bet with the player.
    void MarkSideBetPlaced(bacay::SideBetKind kind, const CGameClient& other);

    // They deal one card each for the banker draw, and three for the round; nothing without a first player.
    void BaCaySetCardBanker(const CGameClient* first);
    void SetCard(const CGameClient* first);
    // Lays the player's cards face down at once. Those of seat 0 are large unless the local player watches.
    void DistributeBaCay(const CGameClient& player, bool seated);
    void BaCayOpenBankerCard();
    // Turns the player's cards up and shows their score.
    void BaCayOpenCard(const CGameClient& player);
    void BaCayUpdateInGameResult(const CGameClient& player);

private:
    struct SeatParts {
        platform::Button* button = nullptr;
        platform::Label* bet = nullptr;
        platform::Sprite* score = nullptr;
    };

    static CBaCayGame& Game();

    SeatParts CreateSeatParts(int seat);
    void ClearRound() override;
    void ShowBetButtons(bool available);
    // A seat's cards when they are small.
    platform::Vec2 GetSmallCardPos(int seat, int index) const;

    CCard ToPoolCard(CCard card) const override;
    std::vector<CCard> GetHoldCards(const CGameClient& player) const override;
    platform::Vec2 GetDistributePos(int seat, int index) const override;
    DealtSide GetDealtSide(const CGameClient&, int) const override { return DealtSide::kBack; }
    bool TouchesFaceDownCards() const override { return true; }
    void OnCardDown(CGrCard& card) override;
    void OnCardMove(CGrCard& card) override;
    void OnCardUp(CGrCard& card) override;

    CGrBaCaySideBets sideBets_;
    platform::Sprite& bankerMark_;
    std::array<SeatParts, bacay::kSeatCount> parts_;
    CGrBaCayPopup popup_;
};
