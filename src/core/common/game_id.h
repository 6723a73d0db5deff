#pragma once

#include <string_view>

// The games as the server numbers them. It may also send numbers that have no name here.
enum class GameId {
    kNone = 0,
    kBaCay = 1,
    kPhom = 2,
    kTienLen = 3,
    kMauBinh = 5,
    kXiTo = 8,
    kLoto = 11,
    kSam = 12,
    kChan = 13,
    kLieng = 15,
    kXocDia = 17,
};

namespace CCommon {

std::string_view GetAppName(GameId game);
// The number of chairs at a table of the game.
int GetMaxClient(GameId game);

}  // namespace CCommon
