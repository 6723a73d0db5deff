/*
 * Works out the gold left for a mini game by holding back 100 of the table's bets.
 */
#include "games/floating/stake.h"

#include <algorithm>
#include <array>

#include "core/state/game_logic.h"

namespace {

constexpr std::array kOpenToMiniGames = {GameId::kBaCay,   GameId::kPhom, GameId::kTienLen,
                                         GameId::kMauBinh, GameId::kSam,  GameId::kChan};
constexpr double kBetsHeldBack = 100;

}  // namespace

std::optional<double> SpareGoldAt(const CGameLogic& table, double watchersGold) {
    if (std::ranges::count(kOpenToMiniGames, table.gameId) == 0) return std::nullopt;
    // With 50,000 gold and a bet of 200 this gives 30,000. Less gold than 100 bets gives a
    // negative number.
    return (table.IsPlaying() ? table.me->gold : watchersGold) - kBetsHeldBack * table.bet;
}
