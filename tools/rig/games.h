#pragma once

#include <array>

#include "core/common/game_id.h"

// Every game that has a table screen.
inline constexpr std::array kTableGames{GameId::kTienLen, GameId::kSam,   GameId::kPhom,
                                        GameId::kChan,    GameId::kBaCay, GameId::kMauBinh,
                                        GameId::kLieng,   GameId::kXiTo,  GameId::kXocDia};
