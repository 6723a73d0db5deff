// What a mini game may take from a player who is at a table.
#pragma once

#include <optional>

class CGameLogic;

// None at a game whose own bets have no fixed size. Otherwise the player's gold, less what a round at the
// table could cost him. `watchersGold` stands for the gold of a player who has no seat.
std::optional<double> SpareGoldAt(const CGameLogic& table, double watchersGold);
