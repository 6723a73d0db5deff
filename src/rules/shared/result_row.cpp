/*
 * Reads result rows in wire order, stepping over unused fields so that the next row starts in its
 * place.
 */
#include "rules/shared/result_row.h"

void ReadEarnings(CPacket& packet, ResultRow& row) {
    row.exp = packet.ReadInt();
    row.expGained = packet.ReadInt();
    packet.Skip(2 * kIntSize);  // spare
    row.gold = packet.ReadDouble();
    row.goldChange = packet.ReadDouble();
    packet.Skip(kDoubleSize);  // spare
}

ResultRow ReadResultRow(CPacket& packet) {
    ResultRow row;
    row.userId = packet.ReadInt();
    packet.Skip(kIntSize);  // the rank
    ReadEarnings(packet, row);
    return row;
}

NamedResultRow ReadNamedResultRow(CPacket& packet) {
    // Braces evaluate from left to right: the row, the user name, then the display name.
    return {ReadResultRow(packet), packet.ReadString(kNameWidth), packet.ReadString(kNameWidth)};
}
