// The lobby's model: the player's own account, the tables of the chosen game and the tournament's lists.
#pragma once

#include <string>
#include <vector>

#include "core/state/lobby_records.h"
#include "core/state/singleton.h"

class CLobby : public Singleton<CLobby> {
public:
    // Forgets the account and the tables of the previous login.
    void ResetData();

    CLobbyClient me;
    std::vector<CLobbyGame> tables;

    // No screen shows these. Each is replaced whole by its message.
    std::vector<CChampion> champions;
    std::vector<CTournamentPlayer> onlineList;
    std::vector<CTournamentPlayer> rankingList;
};
