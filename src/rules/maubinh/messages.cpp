/*
 * Reads one player's row of the round result in the order of the packet. The caller has already
 * taken the user id, and the skips keep the later fields in step.
 */
#include "rules/maubinh/messages.h"

namespace binh {

Result ReadResult(CPacket& packet, int userId) {
    Result result;
    result.userId = userId;
    packet.Skip(kIntSize);  // the rank
    result.exp = packet.ReadInt();
    result.expGained = packet.ReadInt();
    packet.Skip(2 * kIntSize);  // spare
    result.chiBalance = packet.ReadInt();
    packet.Skip(kIntSize);  // spare
    result.gold = packet.ReadDouble();
    result.goldChange = packet.ReadDouble();
    packet.Skip(kDoubleSize);  // spare
    result.specialWin = SpecialWin{packet.ReadInt()};
    // The kinds of all three chi come first, and then their three outcomes.
    for (ChiType& type : result.chiTypes) type = ChiType{packet.ReadInt()};
    for (int& outcome : result.chiResults) outcome = packet.ReadInt();
    return result;
}

}  // namespace binh
