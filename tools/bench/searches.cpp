// The searches that run while the player waits, on the hands that give them the most to do.

#include <benchmark/benchmark.h>

#include "rules/phom/rule.h"
#include "rules/tienlen/suggestions.h"
#include "support/cards.h"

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

void PhomMelds(benchmark::State& state, const char* cards) {
    CPhomCardSet hand;
    for (const CCard& card : Cards(cards, kAceLowRanks)) hand.Add({card});
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(CPhomRule::AutoDownCard(hand));
}
BENCHMARK_CAPTURE(PhomMelds, Crossing, "4s 4d 4h 5s 5c 5d 5h 6s 6d 6h");
BENCHMARK_CAPTURE(PhomMelds, Fours, "4s 4c 4d 4h 5s 5c 5d 5h 6d 6h");

}  // namespace
