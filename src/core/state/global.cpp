/*
 * Defines the constructor and destructor where the types behind the owning pointers are complete,
 * as deleting them requires.
 */
#include "core/state/global.h"

#include "core/state/game_logic.h"
#include "games/taixiu/game.h"

CGlobal::CGlobal() = default;
CGlobal::~CGlobal() = default;

void CGlobal::SetLogic(std::unique_ptr<CGameLogic> logic) {
    // Destroys the previous rules object, so pointers taken from Logic before this call dangle.
    logic_ = std::move(logic);
}
