/*
 * Numbers the reported balances with one shared counter and writes gold to the model and the
 * screen together. The setters do not look at stamps, so a caller with a delayed win must ask
 * IsNewest first.
 */
#include "core/state/balance.h"

#include "core/state/game_logic.h"
#include "core/state/lobby.h"
#include "ui/gui.h"

namespace {

unsigned balancesReported = 0;

}  // namespace

BalanceStamp StampBalance() {
    // If a spin takes stamp 7 and another report then takes 8, IsNewest turns false for 7.
    return BalanceStamp{++balancesReported};
}

BalanceStamp NewestStamp() {
    return BalanceStamp{balancesReported};
}

bool IsNewest(BalanceStamp stamp) {
    return stamp == NewestStamp();
}

void SetAccountGold(double gold) {
    CLobby::Inst().me.gold = gold;
    CGui::Inst().UpdateGoldClientAllLobby();
}

void SetSeatGold(CGameLogic& table, int userId, double gold) {
    CGameClient* player = table.GetGameClientById(userId);
    if (!player) return;
    player->gold = gold;
    CGui::Inst().UpdateGoldInGameClient(*player);
}
