// What the server tells of the tournament ("đấu trường", the arena). The client has no screen for it.
#pragma once

#include <string>
#include <vector>

#include "core/common/game_id.h"
#include "core/state/singleton.h"

struct CChampion {
    int number = 0;
    std::string userName;
    std::string displayName;
    GameId game = GameId::kNone;
    bool special = false;
};

struct CTournamentPlayer {
    int key = 0;  // the user id in the online list, and the place in the ranking
    std::string userName;
    std::string displayName;
};

// The lists outlast a login, and each is replaced whole by its message.
class CTournament : public Singleton<CTournament> {
public:
    std::vector<CChampion> champions;
    std::vector<CTournamentPlayer> online;
    std::vector<CTournamentPlayer> ranking;
    int round = 0;  // the one that comes next
};
