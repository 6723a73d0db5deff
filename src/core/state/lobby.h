// The lobby's model: the player's own account, the tables of the chosen game and the tournament's lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/lobby_records.h"
#include "core/state/singleton.h"

class CLobby : public Singleton<CLobby> {
public:
    static constexpr int kMaxNotifications = 10;

    // Forgets the account, the tables and the notices of the previous login.
    void ResetData();

    CLobbyGame* GetTableById(int tableId);

    // Updates the notice that this one matches, or else adds it, dropping the oldest when the list is full.
    void AddNotify(const CNotify& notify);
    int GetNumNotify(NotifyKind kind) const;
    const std::vector<CNotify>& Notifications() const { return notifications_; }

    bool IsChampion(std::string_view userName) const { return FindChampion(userName) != nullptr; }
    bool IsChampionSpecial(std::string_view userName) const;
    // The game whose title he holds.
    std::optional<GameId> GetChampionAppId(std::string_view userName) const;

    CLobbyClient me;
    std::vector<CLobbyGame> tables;

    // No screen shows these. Each is replaced whole by its message.
    std::vector<CChampion> champions;
    std::vector<CTournamentPlayer> onlineList;
    std::vector<CTournamentPlayer> rankingList;

private:
    const CChampion* FindChampion(std::string_view userName) const;

    std::vector<CNotify> notifications_;
};
