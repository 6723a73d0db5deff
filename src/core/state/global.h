// Where the player is, and what the client knows of the device and the server.
#pragma once

#include <memory>
#include <string>

#include "core/common/game_id.h"
#include "core/state/settings.h"
#include "core/state/singleton.h"

class CGameLogic;
class CTaiXiuGame;

enum class ScreenState { kLogin, kLobby, kTable };

// The tab on which the lobby opens.
enum class ListMode { kNotConfigured = -1, kCardGames = 0, kSlotRooms = 1 };

class CGlobal : public Singleton<CGlobal> {
public:
    CGlobal();
    ~CGlobal();

    // The rules object of the table that the player is at. Never keep it across frames.
    CGameLogic* Logic() const { return logic_.get(); }
    // The same, but only at a table of the given game.
    template <typename Game>
    Game* LogicAs() const {
        return dynamic_cast<Game*>(Logic());
    }
    void SetLogic(std::unique_ptr<CGameLogic> logic);

    // A client that is newer than the server is under review by the store, and hides its money features.
    bool IsReviewMode() const { return ownVersion > serverVersion; }

    ScreenState screenState = ScreenState::kLogin;
    GameId gameId = GameId::kNone;  // the game chosen in the lobby, or joined
    Settings settings;
    // Play in the tournament ("đấu trường", the arena), where the tables rank their players by money. Nothing
    // enters it yet.
    bool tournamentMode = false;
    std::unique_ptr<CTaiXiuGame> taiXiu;  // none before the first login, and a fresh one after each

    std::string deviceId;
    std::string deviceName;
    int ownVersion = 0;
    int serverVersion = 0;

    // From the server's configuration message.
    std::string supportPhone;
    int displayRatio = 10;  // 1 or 10: picks the amounts that the shop and the mini games show
    ListMode listMode = ListMode::kNotConfigured;

private:
    std::unique_ptr<CGameLogic> logic_;
};
