// The rows of the slot machine's lists. The members are in wire order.
#pragma once

#include <string>

#include "games/shared/rows.h"

namespace slot {

inline constexpr int kListRows = 20;

struct TopRow {
    static constexpr int kWireSize = kTimeWidth + 2 * kNameWidth + kDoubleSize + kIntSize;
    static TopRow Read(CPacket& packet);

    std::string time;
    std::string userName;
    std::string displayName;
    double amount = 0;
    bool isJackpot = false;
};

// One of the player's own spins.
struct LogRow {
    static constexpr int kWireSize = kTimeWidth + 3 * kDoubleSize;
    static LogRow Read(CPacket& packet);

    std::string time;
    double lineBet = 0;
    double stake = 0;
    double change = 0;
};

}  // namespace slot
