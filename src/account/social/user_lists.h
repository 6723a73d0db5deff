// The server's lists of other players: the friends, those in the lobby, and the best.
#pragma once

#include <string>
#include <vector>

class CPacket;

inline constexpr int kMostListedUsers = 12;
inline constexpr int kMostTopUsers = 10;

// One listed player. A list leaves the fields that it does not carry as they start.
struct CFriend {
    int userId = -1;   // a friend has none while he is offline
    int friendId = 0;  // names the friendship, online or not
    std::string name;
    double gold = 0;
    int exp = 0;
    bool online = false;
    bool invitable = false;
};

// Reads a user name and a display name, and gives the name that a list shows.
std::string ReadShownName(CPacket& packet);

// Each reads the count and the rows, and keeps no more of them than a screen shows.
std::vector<CFriend> ReadFriends(CPacket& packet);
std::vector<CFriend> ReadLobbyUsers(CPacket& packet, int ownUserId);
std::vector<CFriend> ReadTopUsers(CPacket& packet);
