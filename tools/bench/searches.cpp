// The searches that run while the player waits, on the hands that give them the most to do.

#include <benchmark/benchmark.h>

#include "rules/chan/checks.h"
#include "rules/phom/rule.h"
#include "rules/sam/plays.h"
#include "rules/tienlen/plays.h"
#include "rules/tienlen/suggestions.h"
#include "support/cards.h"
#include "support/chan_cards.h"

namespace {

void TienLenSuggestions(benchmark::State& state, const char* hand, const char* table) {
    const CCardSet mine = Cards(hand);
    const CCardSet toBeat = Cards(table);
    for ([[maybe_unused]] auto round : state) {
        CCardSet cards = mine;
        benchmark::DoNotOptimize(tienlen::GetSuggestList(cards, toBeat));
    }
}
BENCHMARK_CAPTURE(TienLenSuggestions, Straights, "3h 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As Ah", "3s 4c 5c");
BENCHMARK_CAPTURE(TienLenSuggestions, Chops, "4s 4c 5s 5c 6s 6c 7s 7c 8s 8c 9s 9c 2h", "2s");

void GroupArrangement(benchmark::State& state, void (*sortByColor)(CCardSet&), const char* hand) {
    const CCardSet mine = Cards(hand);
    for ([[maybe_unused]] auto round : state) {
        CCardSet cards = mine;
        sortByColor(cards);
        benchmark::DoNotOptimize(cards);
    }
}
BENCHMARK_CAPTURE(GroupArrangement, TienLen, tienlen::SortByColor, "4s 4c 4d 5c 5h 6d Qs Qc Qh Ks Kc Kd As");
BENCHMARK_CAPTURE(GroupArrangement, Sam, sam::SortByColor, "3s 3c 3h 4c 4h 5c 5h 6h 7c 8h");

CPhomCardSet PhomCards(const char* text, int groupId = CPhomCard::kNoGroup) {
    CPhomCardSet cards;
    for (const CCard& card : Cards(text, kAceLowRanks)) cards.Add({card, /*eaten=*/false, groupId});
    return cards;
}

// Two fours that a run joins: 36 combinations of melds.
void PhomMelds(benchmark::State& state) {
    const CPhomCardSet hand = PhomCards("4s 4c 4d 4h 5s 6s 7s 7c 7d 7h");
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(CPhomRule::AutoDownCard(hand));
}
BENCHMARK(PhomMelds);

// Whenever a card can be sent, those that were passed over are tried again. The suggestion asks
// this of each of the four players.
void PhomSending(benchmark::State& state) {
    CPhomCardSet laid = PhomCards("As 2s 3s 4s 5s 6s", 0);
    laid.AddSet(PhomCards("3h 4h 5h 6h 7h 8h", 1));
    laid.AddSet(PhomCards("Qs Qd Qh", 2));
    const CPhomCardSet hand = PhomCards("Ts 2d 4c Ah Qc 2h");
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(CPhomRule::GetSendCards(laid, hand));
}
BENCHMARK(PhomSending);

// The hand is sorted once for each live card. Here that is the whole stock of a round of four.
void ChanWinCheck(benchmark::State& state) {
    constexpr int kStockSize = chan::kDeckSize - 3 * chan::kHandSize - chan::kDealerHandSize;
    const CChanClient player{.hand = ChanCards("9n 9v 9s 8n 8v 8s 7n 7v 7s 6v 6s 5v 5s 4v 4s 3v 3s 2s 1s")};
    CChanCardSet live;
    for (int index = 1; index <= kStockSize; ++index) {
        live.Add(chan::CardAt(chan::kDeckSize - index).From(CChanCard::Origin::kDrawn));
    }
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(chan::CheckCanU(player, live));
}
BENCHMARK(ChanWinCheck);

}  // namespace
