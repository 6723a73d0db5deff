// The base of every game's rules object: the chairs of one table, who sits on them, the stage and the
// turn. The server numbers chairs; the screen numbers seats, with the local player always on seat 0.
#pragma once

#include <ranges>
#include <string>
#include <vector>

#include "core/common/game_id.h"

class CPacket;

// One chair of the table.
struct CGameClient {
    // Forgets the results of the last round.
    void ResetData();

    bool occupied = false;
    int chair = 0;
    int userId = 0;
    std::string userName;
    std::string displayName;
    std::string avatarUrl;
    int sex = 0;
    double gold = 0;
    int exp = 0;
    bool banker = false;

    double goldChange = 0;
    int expGained = 0;
};

class CGameLogic {
public:
    // The two stages that all games share. In both no round is running.
    static constexpr int kStageWaiting = 0;
    static constexpr int kStageResult = 5;

    explicit CGameLogic(GameId game);
    CGameLogic(const CGameLogic&) = delete;
    CGameLogic& operator=(const CGameLogic&) = delete;
    virtual ~CGameLogic() = default;

    // Takes every message that the dispatcher does not know.
    virtual void OnReceive(CPacket& packet) = 0;
    // The time is in seconds, but in milliseconds for Ba Cây.
    virtual void SetGameStage(int newStage, int time) = 0;
    // Prepares a new round.
    virtual void ResetData();

    // Whether the shared waiting label and start countdown follow the players' coming and going.
    virtual bool UsesWaitingNotices() const { return true; }
    // Both come once the player's seat has been redrawn.
    virtual void UpdateClientJoinGame(CGameClient& /*player*/) {}
    virtual void UpdateClientLeftGame(const CGameClient& /*player*/) {}
    // Why the top bar's back button refuses just now, or nothing when the server may be asked.
    virtual std::string LeaveRefusal() const { return {}; }

    // Seats a newcomer on a blank record. There is none for a chair that the table lacks.
    CGameClient* AddGameClient(int chair);
    void RemoveGameClient(int userId);

    int ChairCount() const { return static_cast<int>(chairs_.size()); }
    // The occupied chairs, in chair order.
    auto Players() { return chairs_ | std::views::filter(&CGameClient::occupied); }
    auto Players() const { return chairs_ | std::views::filter(&CGameClient::occupied); }
    // These two find occupied chairs only.
    CGameClient* GetGameClientById(int userId);
    CGameClient* GetGameClientByChair(int chair);
    // Reads a user id, and finds that player.
    CGameClient* ReadPlayer(CPacket& packet);
    // The next player after `client`, in rising chair order. A watching local player is passed over.
    CGameClient* GetNextClient(const CGameClient& client);
    CGameClient* GetPrevClient(const CGameClient& client);
    // A watching local player does not count.
    int GetNumPlayer() const;

    int GetSeatByChair(int chair) const;
    int SeatOf(const CGameClient& client) const { return GetSeatByChair(client.chair); }

    // Whether the local player has a chair and takes part.
    bool IsPlaying() const { return me && !viewer; }
    bool IsRoundRunning() const { return stage != kStageWaiting && stage != kStageResult; }

    const GameId gameId;
    int tableNumber = -1;  // shown plus one
    double bet = 0;
    int seriesLength = 0;  // positive while the table plays its rounds in series
    int seriesCounter = 0;

    int stage = kStageWaiting;
    float stageTime = 0;
    bool viewer = false;  // the local player only watches

    // Each points to an occupied chair, or to none.
    CGameClient* me = nullptr;
    CGameClient* host = nullptr;
    CGameClient* turnHolder = nullptr;

private:
    bool Counts(const CGameClient& client) const { return client.occupied && !(viewer && &client == me); }

    std::vector<CGameClient> chairs_;
};
