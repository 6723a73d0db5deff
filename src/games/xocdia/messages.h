// The messages of a Xóc Đĩa table, its stages and its codes. A request has the type of its answer.
#pragma once

#include <optional>

#include "games/xocdia/doors.h"

enum XocDiaMessageType : int {
    MT_XOC_DIA_BET = 1750,
    MT_XOC_DIA_SET_BANKER = 1751,
    MT_XOC_DIA_GAME_RESULT = 1752,
    MT_XOC_DIA_OPEN_CARD = 1753,
    MT_XOC_DIA_SELL = 1754,
    MT_XOC_DIA_WANT_BANKER = 1755,
    MT_XOC_DIA_START_GAME = 1756,
    MT_XOC_DIA_HUY_CUOC = 1758,  // cancel all own bets
    MT_XOC_DIA_GAP_DOI = 1759,   // double them
    MT_XOC_DIA_BUY = 1760,
    MT_XOC_DIA_LIST_RESULT = 1761,
};

namespace xocdia {

// In the order in which they come.
inline constexpr int kStageShaking = 2;
inline constexpr int kStageBetting = 6;
inline constexpr int kStageSelling = 3;

// After the betting the banker may offer chẵn or lẻ to another player, or "cân tất": hold everything himself.
enum class Sale { kNone = -1, kChan = 9, kLe = 10, kCanTat = 11 };
enum class Purchase { kChan = 12, kLe = 13 };

constexpr std::optional<Door> DoorOf(Sale sale) {
    if (sale == Sale::kChan) return kChan;
    if (sale == Sale::kLe) return kLe;
    return std::nullopt;
}

// The stages whose snapshot goes on with the stakes and the money.
constexpr bool HasStakes(int stage) {
    return stage == kStageBetting || stage == kStageSelling;
}

}  // namespace xocdia
