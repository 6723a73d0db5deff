/*
 * Turns the rows of three server messages into CFriend records. Each reader takes the count, then
 * walks fixed-width rows field by field, stepping over what no screen uses. Nothing marks where a
 * row ends, so the reads and skips of a loop must add up to its row size, or every later row is
 * read out of place.
 */
#include "account/social/user_lists.h"

#include <algorithm>

#include "core/common/common.h"
#include "core/net/packet.h"

namespace {

constexpr int kOffline = -1;
constexpr int kFreeToInvite = -1;
constexpr int kStatusWidth = 50;

// Each size must match the bytes that its loop consumes. A friend's row, for example, is two ids,
// two names, the gold, a skipped integer and the invite state.
constexpr int kNamesSize = 2 * kNameWidth;
constexpr int kFriendRowSize = 4 * kIntSize + kNamesSize + kDoubleSize;
constexpr int kLobbyRowSize = 3 * kIntSize + kNamesSize + kUrlWidth + kDoubleSize + kStatusWidth;
constexpr int kTopRowSize = 7 * kIntSize + kUrlWidth + kDoubleSize + kNamesSize;

}  // namespace

std::string ReadShownName(CPacket& packet) {
    // Read in its own statement, because C++ does not fix the order in which the arguments of a
    // call are evaluated.
    const std::string userName = packet.ReadString(kNameWidth);
    return CCommon::GetDisplayName(packet.ReadString(kNameWidth), userName);
}

std::vector<CFriend> ReadFriends(CPacket& packet) {
    // Rows beyond the limit stay unread: of 15 friends, the first 12 are kept.
    std::vector<CFriend> users(std::min(packet.ReadCount(kFriendRowSize), kMostListedUsers));
    for (CFriend& user : users) {
        user.userId = packet.ReadInt();
        user.online = user.userId != kOffline;
        user.friendId = packet.ReadInt();
        user.name = ReadShownName(packet);
        user.gold = packet.ReadDouble();
        packet.Skip(kIntSize);
        // The read must stand left of `&&`. After `user.online` it would be skipped for an offline
        // friend, and the next row would start one integer too early.
        user.invitable = packet.ReadInt() == kFreeToInvite && user.online;
    }
    return users;
}

// A frame has room for only ten of these rows.
std::vector<CFriend> ReadLobbyUsers(CPacket& packet, int ownUserId) {
    // This takes the place of the std::min in the other readers: if narrower fields let more rows
    // fit, the build stops.
    static_assert(CPacket::kMaxBodySize / kLobbyRowSize <= kMostListedUsers);
    std::vector<CFriend> users(packet.ReadCount(kLobbyRowSize));
    for (CFriend& user : users) {
        user.userId = packet.ReadInt();
        user.online = user.userId != kOffline;
        user.invitable = true;
        packet.Skip(kIntSize);
        user.name = ReadShownName(packet);
        packet.Skip(kUrlWidth);  // the rows show no picture
        user.gold = packet.ReadDouble();
        user.exp = packet.ReadInt();
        packet.Skip(kStatusWidth);
    }
    // The player's own row is removed only after all are read, since its bytes have to be consumed
    // too.
    std::erase_if(users, [ownUserId](const CFriend& user) { return user.userId == ownUserId; });
    return users;
}

std::vector<CFriend> ReadTopUsers(CPacket& packet) {
    std::vector<CFriend> users(std::min(packet.ReadCount(kTopRowSize), kMostTopUsers));
    for (CFriend& user : users) {
        packet.Skip(kIntSize + kUrlWidth);
        user.exp = packet.ReadInt();
        user.online = packet.ReadFlag();
        packet.Skip(3 * kIntSize);
        user.gold = packet.ReadDouble();
        user.name = ReadShownName(packet);
        user.userId = packet.ReadInt();
    }
    return users;
}
