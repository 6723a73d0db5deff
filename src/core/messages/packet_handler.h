// The hub of the messages. `OnReceive` sorts out what the server sends, and each Request member sends one
// message at once. Every feature defines its own members in its own folder; a table game's messages
// go to its rules object instead.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "core/common/game_id.h"
#include "core/state/singleton.h"

class CGameLogic;
class CPacket;

class CPacketHandler : public Singleton<CPacketHandler> {
public:
    void OnReceive(CPacket& packet);

    // core/messages/login_messages.cpp
    void RequestLogin(const std::string& userName, const std::string& password);
    void RequestLoginFB(const std::string& token);
    void RequestRegister(const std::string& userName, const std::string& password);
    void RequestAutoRegister();

    // core/messages/lobby_messages.cpp
    void RequestLobbyInfo();
    void RequestUpdateGold(double amount);

    // core/messages/table_messages.cpp
    void RequestJoinGame(int tableId);
    void RequestAutoJoinGame();
    void RequestQuitGame();
    void RequestKick(int userId);
    void RequestInvite(int userId, GameId game);
    void RequestUserList();

    // account/shop/top_up_messages.cpp
    void RequestChargingInfo();

    // account/social/chat_messages.cpp
    // Sends nothing unless the player has a chair at a table.
    void RequestGameChat(const std::string& text);

    // games/minipoker/messages.cpp
    void RequestMiniPokerQuay(int level);
    void RequestMiniPokerGame(int level);
    void RequestMiniPokerTop();
    void RequestMiniPokerLichSu();

    // games/taixiu/messages.cpp
    void RequestTaiXiuBet(double amount, int side);
    void RequestTaiXiuGame();
    void RequestTaiXiuOnOffNan(bool on);
    void RequestTaiXiuOpen();
    void RequestTaiXiuTop();
    void RequestTaiXiuLS();
    void RequestTaiXiuTK();
    void RequestTKPhien(int round, int page);
    void RequestLobbyChat(const std::string& text);

    // games/slot/slot_messages.cpp
    void RequestNotifySlotJackPot();
    void RequestGameSlotJackPot(double lineBet);
    void RequestSlotQuay(int room, std::span<const bool> lines);
    void RequestSlotGamex2(int choice, double stake);
    void RequestTOPSlot();
    void RequestMESlot();

private:
    void Dispatch(CPacket& packet);

    // core/messages/create_logic.cpp
    static std::unique_ptr<CGameLogic> CreateLogic(GameId game);

    // core/messages/login_messages.cpp
    void ProcessLoginResult(CPacket& packet);
    void ProcessLoginResult2(CPacket& packet);
    void ProcessRegister(CPacket& packet);
    void ProcessAutoRegister(CPacket& packet);

    // core/messages/lobby_messages.cpp
    void ProcessConfigInfo(CPacket& packet);
    void ProcessGameOrder(CPacket& packet);
    void ProcessLobbyInfo(CPacket& packet);
    void ProcessLobbyInfoProfile(CPacket& packet);

    // games/slot/slot_messages.cpp
    void ProcessNotifySlotJackPot(CPacket& packet);
    void ProcessGameSlotJackPot(CPacket& packet);
    void ProcessSlotQuay(CPacket& packet);
    void ProcessSlotGamex2(CPacket& packet);
    void ProcessTopSlot(CPacket& packet);
    void ProcessMeSlot(CPacket& packet);

    // core/messages/notice_messages.cpp
    void ProcessDeviceInfo(CPacket& packet);
    void ProcessInvite(CPacket& packet);
    void ProcessKick(CPacket& packet);
    void ProcessLockTable(CPacket& packet);
    void ProcessMaintain();
    void ProcessNotifyError(CPacket& packet);
    void ProcessNotifyError2(CPacket& packet);

    // games/minipoker/messages.cpp
    void ProcessMiniPokerQuay(CPacket& packet);
    void ProcessMiniPokerNotify(CPacket& packet);
    void ProcessMiniPokerTop(CPacket& packet);
    void ProcessMiniPokerLichSu(CPacket& packet);

    // games/taixiu/messages.cpp
    void ProcessTaiXiuBet(CPacket& packet);
    void ProcessTaiXiuStage(CPacket& packet);
    void ProcessTaiXiuGame(CPacket& packet);
    void ProcessTaiXiuBallResult(CPacket& packet);
    void ProcessTaiXiuConfig(CPacket& packet);
    void ProcessTaiXiuUpdateGoldLobby(CPacket& packet);
    void ProcessTaiXiuUpdateGoldInGame(CPacket& packet);
    void ProcessTaiXiuEndGame(CPacket& packet);
    void ProcessTaiXiuOpen();
    void ProcessTaiXiuTop(CPacket& packet);
    void ProcessTaiXiuLichSu(CPacket& packet);
    void ProcessTaiXiuThongKe(CPacket& packet);
    void ProcessTaiXiuThongKePhien(CPacket& packet);
    void ProcessLobbyChat(CPacket& packet);

    // core/messages/table_messages.cpp
    void ProcessCreateGameResult(CPacket& packet);
    void ProcessJoinGameResult(CPacket& packet);
    void ProcessGameClientJoin(CPacket& packet);
    void ProcessGameClientLeft(CPacket& packet);
    void ProcessSetHost(CPacket& packet);
    void ProcessSetGameStage(CPacket& packet);
    void ProcessUpdateMoney(CPacket& packet);
    void ProcessPlayingQuit(CPacket& packet);
};
