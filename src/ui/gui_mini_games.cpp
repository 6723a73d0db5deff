// The floating button and the two windows that it opens.

#include "core/state/global.h"
#include "games/floating/button.h"
#include "games/minipoker/window.h"
#include "games/taixiu/game.h"
#include "games/taixiu/window.h"
#include "ui/gui.h"

void CGui::CreateMiniGames() {
    btnMiniGame_ = std::make_unique<CGrBtnMiniGame>(
        *root_, [this] { taiXiu_->Open(); }, [this] { miniPoker_->Open(); });
    taiXiu_ = std::make_unique<CGrTaiXiu>(*root_);
    miniPoker_ = std::make_unique<CGrMiniPoker>(*root_);
}

// The next player to log in inherits neither spins nor an open history.
void CGui::CloseMiniGames() {
    btnMiniGame_->Hide();
    taiXiu_->OnLogOut();
    miniPoker_->OnLogOut();
}

void CGui::SetTaiXiuGold(double gold) {
    if (CTaiXiuGame* game = CGlobal::Inst().taiXiu.get()) game->ownGold = gold;
    taiXiu_->ShowGold(gold);
}
