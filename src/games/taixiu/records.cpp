/*
 * Turns packets into the records of past rounds. The reads stand inside braces because a braced
 * list is evaluated from left to right, which ties the order of the members to the order on the
 * wire. Moving a member or turning the braces into a function call with parentheses could mix up
 * the values.
 */
#include "games/taixiu/records.h"

namespace taixiu {

Dice ReadDice(CPacket& packet) {
    return {packet.ReadInt(), packet.ReadInt(), packet.ReadInt()};
}

TopRow TopRow::Read(CPacket& packet) {
    return {.userName = packet.ReadString(kNameWidth),
            .displayName = packet.ReadString(kNameWidth),
            .won = packet.ReadDouble()};
}

// Side 0 is read as Xỉu and any other number as Tài, so the result is always one of the two.
HistoryRow HistoryRow::Read(CPacket& packet) {
    return {.round = packet.ReadInt(),
            .time = packet.ReadString(kTimeWidth),
            .side = packet.ReadInt() == 0 ? Side::kXiu : Side::kTai,
            .sum = packet.ReadInt(),
            .bet = packet.ReadDouble(),
            .refund = packet.ReadDouble(),
            .result = packet.ReadDouble()};
}

PastRound PastRound::Read(CPacket& packet) {
    return {.round = packet.ReadInt(), .dice = ReadDice(packet)};
}

Bettor Bettor::Read(CPacket& packet) {
    return {.time = packet.ReadString(kTimeWidth),
            .name = packet.ReadString(kNameWidth),
            .bet = packet.ReadDouble(),
            .refund = packet.ReadDouble()};
}

// The columns are not sent one after the other. The totals of both come first, then the page
// count, then the bettors of both, which is why there are two loops.
RoundDetail RoundDetail::Read(CPacket& packet) {
    RoundDetail detail{.round = packet.ReadInt(),
                       .page = packet.ReadInt(),
                       .time = packet.ReadString(kTimeWidth),
                       .dice = ReadDice(packet)};
    for (Column& column : detail.columns) {
        column.totalBet = packet.ReadDouble();
        column.totalRefund = packet.ReadDouble();
    }
    detail.pageCount = packet.ReadInt();
    for (Column& column : detail.columns) column.bettors = ReadRows<Bettor>(packet);
    return detail;
}

}  // namespace taixiu
