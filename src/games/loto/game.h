// Lô tô, the bingo of the fairs. The client has no screen for it and never asks for its tables. Should the
// server seat the player at one, this keeps the four lists that it may send, until he leaves.
#pragma once

#include <string>
#include <vector>

#include "core/state/game_logic.h"

struct CLotoShopItem {
    int id = 0;
    int kind = 0;
    std::string name;
    std::string code;
    double price = 0;
};

struct CLotoBuyLogItem {
    int id = 0;
    std::string name;
    double price = 0;
    std::string date;
    int status = 0;
};

struct CLotoPlayLogItem {
    std::string time;
    double bet = 0;
    double win = 0;
    std::string result;
};

struct CLotoTop {
    int userId = -1;
    std::string avatarUrl;
    std::string userName;
    std::string displayName;
    double gold = 0;
    double win = 0;
    int exp = 0;
};

class CLotoGame : public CGameLogic {
public:
    CLotoGame() : CGameLogic(GameId::kLoto) {}

    void OnReceive(CPacket& packet) override;
    // The stage stays the one that the table was joined in.
    void SetGameStage(int /*newStage*/, int /*time*/) override {}

    std::vector<CLotoShopItem> shop;
    std::vector<CLotoBuyLogItem> buyLog;
    std::vector<CLotoPlayLogItem> playLog;
    std::vector<CLotoTop> top;

private:
    void ProcessTopLotto(CPacket& packet);
    void ProcessShop(CPacket& packet);
    void ProcessBuyLog(CPacket& packet);
    void ProcessPlayLog(CPacket& packet);
};
