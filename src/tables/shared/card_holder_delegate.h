// All that the card holder knows of a game. The table on show answers, and is only asked while it has its
// rules object.
#pragma once

#include <vector>

#include "platform/scene/geometry.h"
#include "rules/shared/card.h"

struct CGameClient;
class CGrCard;

enum class DealtSide { kFace, kBack, kUnchanged };

class CCardHolderDelegate {
public:
    // Turns the game's numbering into the pool's: 1 to 13 for 3 to king, ace, 2. Hidden cards are never
    // passed, and a result out of range finds no picture.
    virtual CCard ToPoolCard(CCard card) const { return card; }
    // The player's hand in the game's numbering, with hidden cards for those that may not be seen.
    virtual std::vector<CCard> GetHoldCards(const CGameClient& player) const = 0;

    // Where a card of a seat's hand lies, from the table's centre.
    virtual platform::Vec2 GetDistributePos(int seat, int index) const = 0;
    // Where the cards wait to be dealt.
    virtual platform::Vec2 GetRestPos() const { return {}; }
    // How a card of the player's hand arrives. A hidden card looks like a back on either side.
    virtual DealtSide GetDealtSide(const CGameClient& /*player*/, int /*index*/) const {
        return DealtSide::kFace;
    }
    // The deal has ended, and the cards take touches.
    virtual void OnFinishSetCard() {}

    // Touches on the cards of seat 0.
    virtual bool TouchesFaceDownCards() const { return false; }
    // Whether a finger that is lifted off the card still counts as a release.
    virtual bool TouchesEndOffCards() const { return false; }
    virtual void OnCardDown(CGrCard& /*card*/) {}
    virtual void OnCardMove(CGrCard& /*card*/) {}
    virtual void OnCardUp(CGrCard& card) = 0;

protected:
    ~CCardHolderDelegate() = default;
};
