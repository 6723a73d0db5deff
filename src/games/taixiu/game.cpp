/*
 * Stores the stage the server announces, resets what belongs to a round and passes the new state
 * on to the window.
 */
#include "games/taixiu/game.h"

#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "games/taixiu/window.h"
#include "ui/gui.h"

using taixiu::Stage;

void CTaiXiuGame::ProcessTaiXiuStage(int newStage, int seconds) {
    stage = Stage{newStage};
    countdown = seconds;
    switch (stage) {
        case Stage::kWaiting: StartRound(); break;
        case Stage::kShaking:
        case Stage::kBetting: opened = false; break;
        case Stage::kResult: break;
        // An unknown stage number stays stored together with its countdown, but the window is not
        // told.
        default: return;
    }
    CGui::Inst().TaiXiu().ShowStage(*this);
    // Without peek mode the result opens right away. ShowStage has to run first, since it hides
    // the sum and the lights.
    if (stage == Stage::kResult && !IsUnderBowl()) ProcessOpen();
}

void CTaiXiuGame::ProcessOpen() {
    opened = true;
    CGui::Inst().TaiXiu().ShowResult(*this);
}

// At a table where the player is not playing, ownGold keeps its former value.
void CTaiXiuGame::StartRound() {
    opened = false;
    tai = xiu = {};
    const CGameLogic* table = CGlobal::Inst().Logic();
    if (!table) {
        ownGold = CLobby::Inst().me.gold;
    } else if (table->IsPlaying()) {
        ownGold = table->me->gold;
    }
}
