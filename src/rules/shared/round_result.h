// What the card games do alike with a player's result.
#pragma once

#include "rules/shared/result_row.h"

struct CGameClient;

// Stores the row on the player's chair. The local player's account takes the new experience too.
void StoreResult(CGameClient& player, const ResultRow& row);
void StoreResult(CGameClient& player, const NamedResultRow& row);

// For the local player. Winning nothing sounds like losing.
void PlayResultSound(double goldChange);
