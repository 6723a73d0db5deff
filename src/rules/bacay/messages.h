// The messages of a Ba Cây table, its stages, and the layouts of its longer records.
#pragma once

#include <optional>
#include <vector>

#include "core/net/packet.h"
#include "rules/bacay/rules.h"

enum BaCayMessageType : int {
    MT_BA_CAY_OPEN_BANKER_CARD = 901,
    MT_BA_CAY_ACCEPT_BET_CONT = 903,
    MT_BA_CAY_ACCEPT_BET_FRON = 904,
    MT_BA_CAY_BET_GOLD = 907,
    MT_BA_CAY_GAME_RESULT = 908,
    MT_BA_CAY_OPEN_CARD = 909,
    MT_REQUEST_BA_CAY_BET_CONTRIBUTE = 910,
    MT_REQUEST_BA_CAY_BET_FRONTIER = 911,
    MT_REQUEST_BA_CAY_SET_BET_GOLD = 912,
    MT_REQUEST_BA_CAY_OPEN_CARD = 913,
    MT_BA_CAY_SELECT_BANKER_CARD = 914,
    MT_BA_CAY_SET_BANKER = 915,
    MT_BA_CAY_SET_CARD = 916,
    MT_BA_CAY_BET_RESULT = 919,
    MT_BA_CAY_START_GAME = 920,
};

namespace bacay {

// In the order of a round.
inline constexpr int kStageBankerDraw = 1;
inline constexpr int kStageBetting = 6;
inline constexpr int kStageBetsClosed = 2;
inline constexpr int kStageSqueezing = 3;

// The stage message gives its time in milliseconds, but a snapshot in seconds.
inline constexpr int kMillisecondsPerSecond = 1000;

// Always three cards. One that the deck lacks is hidden.
CCardSet ReadHand(CPacket& packet);

// A side bet between the local player and another.
struct SideBet {
    SideBetKind kind{};
    int otherId = 0;
    int row = 0;  // of the side-bet panel, from 1
    double amount = 0;
    bool won = false;    // in a result
    bool taken = false;  // in a snapshot: no further cược biên with that player
};

// One player's list in the side-bet results.
std::vector<SideBet> ReadSideBetResults(CPacket& packet);

// What a snapshot holds after its stage and its seconds.
struct Snapshot {
    struct Player {
        int userId = 0;
        double bet = 0;  // as the local player may see it
        bool opened = false;
        CCardSet hand;
    };

    std::optional<int> bankerId;
    std::vector<Player> players;
    std::vector<SideBet> sideBets;
};

// `myId` is given for the snapshot of a seated player, which holds more than a viewer's.
Snapshot ReadSnapshot(CPacket& packet, int stage, int players, std::optional<int> myId);

}  // namespace bacay
