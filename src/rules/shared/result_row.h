// One player's outcome of a round, as the games' result messages list it.
#pragma once

#include <string>

#include "core/net/packet.h"

struct ResultRow {
    int userId = 0;
    int exp = 0;
    int expGained = 0;
    double gold = 0;
    double goldChange = 0;
};

// The same, followed by the player's names.
struct NamedResultRow : ResultRow {
    std::string userName;
    std::string displayName;
};

inline constexpr int kResultRowSize = 6 * kIntSize + 3 * kDoubleSize;
inline constexpr int kNamedResultRowSize = kResultRowSize + 2 * kNameWidth;

// The experience and the gold, with which a row ends. It is for a game whose rows begin differently.
void ReadEarnings(CPacket& packet, ResultRow& row);
ResultRow ReadResultRow(CPacket& packet);
NamedResultRow ReadNamedResultRow(CPacket& packet);
