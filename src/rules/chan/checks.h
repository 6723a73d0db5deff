// What a Chắn hand may do. It wins (ù) with ten pairs, at least six of them chắn, counting those that the
// player has eaten. The server judges every move again: these checks only hold back what it would refuse.
#pragma once

#include <optional>

#include "rules/chan/cards.h"

// One chair's round.
struct CChanClient {
    CChanCardSet hand;      // hidden cards, for another player
    CChanCardSet frontRow;  // the cards drawn and discarded at his place
    CChanCardSet eatenRow;  // his eaten pairs, and his chíu groups of four

    std::optional<CChanCard> claim;  // the card that he says he wins on
    bool arranged = false;           // the hand has been fanned out
    bool bao = false;                // has fouled, and plays no more
    bool treoTranh = false;          // ate a cạ where he could have eaten a chắn
    bool boU = false;                // has passed up a win
};

namespace chan {

enum class WinCheck {
    kNo,
    kWideChiChi,  // ù Chi rộng: Chi Chi only wins as the sixth chắn
    kYes,
};

// Whether the hand wins with the card, or without one as it stands.
WinCheck CheckCardU(const CChanClient& player, const std::optional<CChanCard>& card);
// Whether it wins with any of the cards that can still be claimed.
WinCheck CheckCanU(const CChanClient& player, const CChanCardSet& liveCards);
// Whether the player has eaten a cạ of the value that he now waits on.
bool CheckUWrong(const CChanClient& player);

// Chíu: with three of a kind in hand, a player may take the fourth out of turn.
bool CheckCanChiu(const CChanClient& player, const CCard& tableCard);
// Whether the eat is forbidden: a hand that only waits to win may not change its wait by eating a cạ.
bool CheckAnCaDoiCho(const CChanClient& player, const CChanCard& tableCard, const CChanCard& ownCard);

// The card that the hand waits on.
std::optional<CChanCard> GetCardAlone(const CChanClient& player);

}  // namespace chan
