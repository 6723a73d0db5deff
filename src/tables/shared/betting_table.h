// The screen of a game in which players bet on their hands turn by turn: Liêng and Xì Tố. Each seat shows
// its player's latest move and what he has put in, and his few cards lie in a short row beside it.
#pragma once

#include <optional>
#include <vector>

#include "rules/shared/betting.h"
#include "tables/shared/card_table.h"
#include "tables/shared/seat_marks.h"

class CGrBettingTable : public CGrCardTable {
public:
    virtual void UpdateGoldTable(double amount) = 0;
    virtual void UpdateGoldBet(int seat, double amount) = 0;
    // The money that the player has left during a hand.
    void UpdateGoldClient(const CGameClient& player, double money);

    // Shows the move in place of anybody else's.
    void UpdateClientBet(const CGameClient& player, BetCode code);
    void HideTextBet();
    // The player's result, and his new money.
    void UpdateResult(const CGameClient& player);

protected:
    // Of the cards that the local player handles in the middle of the table.
    static constexpr float kCloseUpScale = 1;

    using CGrCardTable::CGrCardTable;

    // None for a code that the game lacks.
    virtual std::optional<SeatAction> ActionOf(const CGameClient& player, BetCode code) const = 0;
    virtual void ShowFold(const CGameClient& player) = 0;

    // A card of the short row that starts at `offset` from the seat.
    platform::Vec2 GetSeatRowPos(int seat, platform::Vec2 offset, int index) const;

    // Both place a card of the player's hand at once, in front of the others, and return its picture if it
    // has one. The first is for a hand that is not on the table yet, and leaves the card face down. The
    // second turns up a card that is, at its present size unless given another.
    CGrCard* LayCard(const CGameClient& player, int index);
    CGrCard* TurnUpCard(const CGameClient& player, int index, platform::Vec2 position,
                        std::optional<float> scale = std::nullopt);
    // Turns the player's cards face down where they lie, and returns them.
    std::vector<CGrCard*> CloseAllCard(const CGameClient& player);

private:
    CCard ToPoolCard(CCard card) const override;
    std::vector<CCard> GetHoldCards(const CGameClient& player) const override;
};
