/*
 * Builds each list row straight from the packet; a braced initializer is evaluated from left to
 * right, so the order of the members here is also the order of the reads.
 */
#include "games/slot/records.h"

#include "games/slot/spin.h"

namespace slot {

TopRow TopRow::Read(CPacket& packet) {
    return {.time = packet.ReadString(kTimeWidth),
            .userName = packet.ReadString(kNameWidth),
            .displayName = packet.ReadString(kNameWidth),
            .amount = packet.ReadDouble(),
            .isJackpot = packet.ReadInt() == kKindJackpot};
}

LogRow LogRow::Read(CPacket& packet) {
    return {.time = packet.ReadString(kTimeWidth),
            .lineBet = packet.ReadDouble(),
            .stake = packet.ReadDouble(),
            .change = packet.ReadDouble()};
}

}  // namespace slot
