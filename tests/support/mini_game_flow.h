// The fixture of the games that open from the floating button, and of those over which they are tried.
#pragma once

#include "core/common/common.h"
#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "support/flow.h"

class MiniGameFlow : public Flow {
protected:
    static constexpr const char* kFloatingButton = "MiniGameButton/Button_1";
    static constexpr const char* kLobbyGold = "ImageXu1/TextXu";

    void OpenTaiXiu() { OpenFromMenu("minigame_bg/Button_2"); }
    void OpenMiniPoker() { OpenFromMenu("minigame_bg/Button_3"); }

    // Makes the client believe that it is at a table of the game, without a change of screen.
    static void PretendTable(GameId game) {
        struct Table : CGameLogic {
            using CGameLogic::CGameLogic;
            void OnReceive(CPacket& /*packet*/) override {}
            void SetGameStage(int /*stage*/, int /*time*/) override {}
        };
        CGlobal::Inst().SetLogic(std::make_unique<Table>(game));
    }

    std::string ServersGold() { return CCommon::GoldFormat(server.Player().gold); }

private:
    void OpenFromMenu(std::string_view entry) {
        if (!IsShown(entry)) Tap(kFloatingButton);
        Tap(entry);
    }
};
