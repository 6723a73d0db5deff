// The layouts of the longer messages that every table sends. Tests build their own cases with them too.
#pragma once

#include "core/common/game_id.h"
#include "standin/accounts.h"

namespace standin {

inline constexpr int kNoChair = -1;

struct JoinFields {
    int result = 0;  // 0 lets the player in
    GameId game = GameId::kNone;
    int tableId = 0;
    int stage = 0;
    double bet = 0;
};
CPacket JoinResult(const JoinFields& fields);

struct Place {
    int chair = kNoChair;  // none for someone who watches
    bool isHost = false;
    bool isBanker = false;
};
CPacket PlayerJoined(const Account& player, const Place& place);

}  // namespace standin
