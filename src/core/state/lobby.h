// The lobby's model: the player's own account and the tables of the chosen game.
#pragma once

#include <string>
#include <vector>

#include "core/state/lobby_records.h"
#include "core/state/singleton.h"

class CLobby : public Singleton<CLobby> {
public:
    // Forgets everything of the previous login.
    void ResetData();

    CLobbyClient me;
    std::vector<CLobbyGame> tables;
};
