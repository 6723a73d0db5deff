/*
 * Builds a deck whose order and draws favour the dealer. Shuffle must come first: it takes his
 * hand out of `stock_` and moves the cards he is to need to its end. DealHand takes from the
 * front, so those cards stay behind while enough others remain. Draw then picks by rank instead of
 * taking the top card.
 */
#include "standin/chan_deck.h"

#include <numeric>

namespace standin {
namespace {

// The dealer holds three Chi Chi, a chắn and a cạ of so many values, and a lone card of each other value.
constexpr int kPairedValues = 3;

}  // namespace

CChanCardSet ChanDeck::Shuffle(Random& random) {
    stock_.Reset();
    dealersDraws_ = 0;
    for (int index = 0; index < chan::kDeckSize; ++index) stock_.Add(chan::CardAt(index));
    random.Shuffle(stock_);

    std::array<int, chan::kHighestValue - chan::kValueChiChi> values{};
    // Each value above Chi Chi appears once, so none is both paired and lone.
    std::iota(values.begin(), values.end(), chan::kValueChiChi + 1);
    random.Shuffle(values);

    CChanCardSet hand;
    const auto holdAndPromiseAnother = [&](CCard kind, int count) {
        hand.AddSet(Take(kind, count));
        // Taking a copy out and adding it again moves it behind the shuffled cards.
        stock_.AddSet(Take(kind, 1));
    };
    holdAndPromiseAnother({chan::kValueChiChi, 0}, chan::kCopies - 1);
    for (int i = 0; i < std::ssize(values); ++i) {
        const int suit = random.Between(0, chan::kSuits - 1);
        if (i >= kPairedValues) {
            holdAndPromiseAnother({values[i], suit}, 1);
            continue;
        }
        for (int other = 0; other < chan::kSuits; ++other)
            hand.AddSet(Take({values[i], other}, other == suit ? 2 : 1));
    }
    return hand;
}

// The stock must still hold `count` cards of the kind.
CChanCardSet ChanDeck::Take(CCard kind, int count) {
    CChanCardSet taken;
    while (taken.Size() < count) taken.Add(stock_.Pick(stock_.GetCardIndex(kind)));
    return taken;
}

CChanCardSet ChanDeck::DealHand() {
    CChanCardSet hand;
    while (hand.Size() < chan::kHandSize) hand.Add(stock_.Pick(0));
    return hand;
}

CChanCard ChanDeck::Draw(const CChanCardSet& dealersHand, bool byDealer) {
    // Draws by others leave the counter alone. The dealer's first draw tests 0 > 0, which is
    // false.
    const bool helpsDealer = byDealer && dealersDraws_++ > 0;
    const auto rank = [&](const CChanCard& card) {
        const int held = chan::CountKind(dealersHand, card);
        const bool pairsLone = held == 1 && dealersHand.CountValue(card.value) == 1;
        if (held == chan::kCopies - 1) return byDealer ? -1 : 1;
        if (pairsLone) return helpsDealer ? 1 : -1;
        return 0;
    };
    // Of equally ranked cards the first in the stock is taken. A card ranked -1 comes up only when
    // nothing better is left.
    return stock_.Pick(std::ranges::max_element(stock_, {}, rank) - stock_.begin());
}

}  // namespace standin
