/*
 * Holds the chairs in a vector that the constructor sizes once, so pointers to them stay valid as
 * long as the table does. Leaving only clears a chair's occupied flag, and the lookups skip such
 * chairs. Neighbours and seats are found by counting round the table, modulo the number of chairs.
 */
#include "core/state/game_logic.h"

#include <algorithm>

#include "core/net/packet.h"

void CGameClient::ResetData() {
    goldChange = 0;
    expGained = 0;
}

CGameLogic::CGameLogic(GameId game) : gameId(game), chairs_(CCommon::GetMaxClient(game)) {}

void CGameLogic::ResetData() {
    stageTime = 0;
    turnHolder = nullptr;
    for (CGameClient& player : Players()) player.ResetData();
}

CGameClient* CGameLogic::AddGameClient(int chair) {
    if (chair < 0 || chair >= ChairCount()) return nullptr;
    // Replaces the whole record, so nothing of the chair's last player remains. The user id is 0
    // until the caller fills it in.
    chairs_[chair] = {.occupied = true, .chair = chair};
    return &chairs_[chair];
}

void CGameLogic::RemoveGameClient(int userId) {
    CGameClient* leaver = GetGameClientById(userId);
    if (!leaver) return;
    leaver->occupied = false;
    // The record itself stays in the vector, so a role left set would point to an empty chair.
    for (CGameClient** role : {&me, &host, &turnHolder}) {
        if (*role == leaver) *role = nullptr;
    }
}

CGameClient* CGameLogic::GetGameClientById(int userId) {
    for (CGameClient& player : Players()) {
        if (player.userId == userId) return &player;
    }
    return nullptr;
}

CGameClient* CGameLogic::GetGameClientByChair(int chair) {
    return chair >= 0 && chair < ChairCount() && chairs_[chair].occupied ? &chairs_[chair] : nullptr;
}

CGameClient* CGameLogic::ReadPlayer(CPacket& packet) {
    return GetGameClientById(packet.ReadInt());
}

CGameClient* CGameLogic::GetNextClient(const CGameClient& client) {
    for (int step = 1; step < ChairCount(); ++step) {
        // From chair 3 of 4, the steps try chairs 0, 1 and 2. The search never returns to
        // `client`, so a lone player gets null.
        CGameClient& next = chairs_[(client.chair + step) % ChairCount()];
        if (Counts(next)) return &next;
    }
    return nullptr;
}

CGameClient* CGameLogic::GetPrevClient(const CGameClient& client) {
    for (int step = 1; step < ChairCount(); ++step) {
        // Adding the chair count keeps the index from going negative: from chair 0 of 4, step 1
        // gives chair 3.
        CGameClient& previous = chairs_[(client.chair + ChairCount() - step) % ChairCount()];
        if (previous.occupied) return &previous;
    }
    return nullptr;
}

int CGameLogic::GetNumPlayer() const {
    return std::ranges::count_if(chairs_, [this](const CGameClient& client) { return Counts(client); });
}

int CGameLogic::GetSeatByChair(int chair) const {
    // With the local player on chair 2 of 4, chair 2 becomes seat 0 and chair 1 becomes (1 + 4 -
    // 2) % 4 = 3. Without a local player, chair numbers serve as seats.
    return me ? (chair + ChairCount() - me->chair) % ChairCount() : chair;
}
