/*
 * Copies a result onto the player's chair and plays the local player's sound.
 */
#include "rules/shared/round_result.h"

#include "core/services/sound.h"
#include "core/state/game_logic.h"
#include "core/state/lobby.h"

void StoreResult(CGameClient& player, const ResultRow& row) {
    player.exp = row.exp;
    player.expGained = row.expGained;
    player.gold = row.gold;
    player.goldChange = row.goldChange;
    // Only the experience is copied to the account, and only when the ids match.
    if (CLobbyClient& account = CLobby::Inst().me; account.userId == player.userId) account.exp = row.exp;
}

void StoreResult(CGameClient& player, const NamedResultRow& row) {
    // The cast picks the overload for the plain row; without it this function would call itself
    // endlessly.
    StoreResult(player, static_cast<const ResultRow&>(row));
    player.userName = row.userName;
    player.displayName = row.displayName;
}

void PlayResultSound(double goldChange) {
    CSound::PlaySound(goldChange > 0 ? "sound/Win.mp3" : "sound/Lose.mp3");
}
