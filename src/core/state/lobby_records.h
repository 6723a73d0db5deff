// The plain records of the lobby.
#pragma once

#include <span>
#include <string>

#include "core/common/game_id.h"

inline constexpr int kSexFemale = 0;  // every other value is drawn as male
inline constexpr int kSexMale = 1;
inline constexpr int kSexUnset = -1;

// The player's own account.
struct CLobbyClient {
    // Keeps the server's text, "7/25/1990 12:00:00 AM", and the three numbers when it holds them.
    void SetBirthday(const std::string& text);

    int userId = 0;
    int paymentId = 0;  // names the account in top-up SMS and Tài Xỉu bets
    std::string userName;
    std::string displayName;
    std::string avatarUrl;
    double gold = 0;
    double secondBalance = 0;
    int exp = 0;
    int freeSpinsUsed = 0;  // today's spins of the free-coin wheel
    int topUpTotal = 0;
    int tournamentRound = 0;  // the one that comes next
    std::string phone;
    std::string email;
    std::string identity;
    int renameAllowance = 0;  // the renames used: only an account with none may rename
    int sex = kSexFemale;
    std::string birthday;
    int birthDay = 0;
    int birthMonth = 0;
    int birthYear = 0;
};

// One row of a game's table list.
struct CLobbyGame {
    bool IsFull() const { return players == maxPlayers; }
    bool IsEmpty() const { return players == 0; }
    // Tables with a free chair and company come first, then the full ones, then the empty ones.
    int GetStatusOrder() const { return IsFull() ? 2 : IsEmpty() ? 3 : 1; }

    int tableId = 0;
    int players = 0;
    int maxPlayers = 0;
    double bet = 0;
    double minGold = 0;
};

// The holder of a game's title in the tournament ("đấu trường", the arena).
struct CChampion {
    int number = 0;
    std::string userName;
    std::string displayName;
    GameId game = GameId::kNone;
    bool special = false;
};

// One notice of the lobby. A later notice replaces the one that it matches: a text notice by its text, a
// numbered one by its id.
enum class NotifyKind { kAny = 0, kText = 1, kNumbered = 2 };

struct CNotify {
    NotifyKind kind = NotifyKind::kText;
    int id = 0;
    std::string text;
};

struct CTournamentPlayer {
    int key = 0;  // the user id in the online list, and the place in the ranking
    std::string userName;
    std::string displayName;
};

// By status order, and within one status by rising bet.
void SortTableByStatus(std::span<CLobbyGame> tables);
