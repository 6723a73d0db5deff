// The deck of the stand-in's Chắn. A fair round takes long and is seldom won, so the deck is stacked for the
// dealer: he is a chíu, an eat and a draw away from winning, and the stock brings those cards soon.
#pragma once

#include "rules/chan/cards.h"
#include "standin/random.h"

namespace standin {

class ChanDeck {
public:
    // Shuffles, and returns the dealer's hand.
    CChanCardSet Shuffle(Random& random);
    CChanCardSet DealHand();
    // Once all have their hands, what is left is the stock.
    const CChanCardSet& Stock() const { return stock_; }

    // Another player turns up the dealer's chíu. The dealer's first draw is of no use to him, and each later
    // one pairs a lone card. The stock must not be empty.
    CChanCard Draw(const CChanCardSet& dealersHand, bool byDealer);

private:
    CChanCardSet Take(CCard kind, int count);

    CChanCardSet stock_;  // the cards that the dealer needs come last
    int dealersDraws_ = 0;
};

}  // namespace standin
