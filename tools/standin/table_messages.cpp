/*
 * Lays out the join answer and the notice that a player has come to a table, field by field in a
 * fixed order, with zeros in places that have no value of their own here.
 */
#include "standin/table_messages.h"

#include "core/net/message_type.h"

namespace standin {

CPacket JoinResult(const JoinFields& fields) {
    CPacket packet(MT_JOIN_GAME_RESULT);
    packet.WriteInt(fields.result).WriteInt(static_cast<int>(fields.game)).WriteInt(0);
    packet.WriteInt(fields.tableId /*as the table's number*/).WriteInt(fields.tableId);
    packet.WriteInt(fields.stage).WriteInt(0).WriteDouble(fields.bet);
    return packet.WriteInt(0 /*series length*/).WriteInt(0 /*series counter*/).WriteInt(0);
}

CPacket PlayerJoined(const Account& player, const Place& place) {
    CPacket packet(MT_GAME_CLIENT_JOIN);
    packet.WriteInt(player.id).WriteInt(0 /*join kind*/).WriteInt(place.chair).WriteInt(place.isHost);
    // Watching is derived from the chair, so a viewer goes out as chair -1 with this flag at 1.
    packet.WriteInt(place.chair == kNoChair /*watching*/).WriteInt(place.isBanker);
    packet.WriteInt(player.experience).WriteDouble(player.gold).WriteString(player.userName, kNameWidth);
    packet.WriteInt(1 /*joined*/).WriteString(player.displayName, kNameWidth);
    return packet.WriteString(player.avatarUrl, kUrlWidth).WriteInt(player.sex);
}

}  // namespace standin
