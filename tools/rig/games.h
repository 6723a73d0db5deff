#pragma once

#include <array>

#include "core/common/game_id.h"

// Every game that has a table screen.
inline constexpr std::array kTableGames{GameId::kTienLen, GameId::kBaCay, GameId::kMauBinh};
