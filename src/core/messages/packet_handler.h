// The hub of the messages. `OnReceive` sorts out what the server sends, and each Request member sends one
// message at once. Every feature defines its own members in its own folder; a table game's messages
// go to its rules object instead.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "core/common/game_id.h"
#include "core/state/singleton.h"

// Forward declarations are enough here, as the header only names both types in references and in a
// `unique_ptr` return type. A source file that destroys the pointer `CreateLogic` returns needs
// the full `CGameLogic`, because the deleter does.
class CGameLogic;
class CPacket;

// A Request returns nothing, so its caller cannot see how it went: an answer comes later, as a
// packet of its own for a Process member to handle. The class keeps one field, `listIsForInvite_`;
// the table handlers change `CGlobal`, the current table and `CGui` instead.
class CPacketHandler : public Singleton<CPacketHandler> {
public:
    // The packet is not const because each read moves its cursor, and a handler goes on where the
    // last read stopped. If the packet is a slot of the connection's ring, `Pop` frees that slot
    // for other bytes, so a handler must copy what it wants to keep, as `ReadString` does.
    void OnReceive(CPacket& packet);

    // core/messages/login_messages.cpp
    void RequestLogin(const std::string& userName, const std::string& password);
    void RequestLoginFB(const std::string& token);
    void RequestRegister(const std::string& userName, const std::string& password);
    void RequestAutoRegister();

    // core/messages/lobby_messages.cpp
    void RequestLobbyInfo();

    // core/messages/table_messages.cpp
    void RequestJoinGame(int tableId);
    // Names no table: the message carries only the current `CGlobal::gameId`, so that must be the
    // wanted game before the call.
    void RequestAutoJoinGame();
    // Closes nothing by itself. The table closes when `ProcessGameClientLeft` reads the player's
    // own id, while `ProcessPlayingQuit` reports that a quit was registered or withdrawn.
    void RequestQuitGame();
    void RequestKick(int userId);
    // Takes the game as an argument, unlike `RequestAutoJoinGame`, so the invitation does not
    // depend on `CGlobal::gameId`.
    void RequestInvite(int userId, GameId game);

    // account/profile/profile_messages.cpp
    void RequestUserInfo(const std::string& userName);
    void RequestArchiementInfo(const std::string& userName);
    void RequestSexEdit();
    void RequestReBirthday(int day, int month, int year);
    void RequestReEmail(const std::string& email);
    void RequestRePhone(const std::string& phone);
    void RequestRename(const std::string& name);
    void RequestChangePassword(const std::string& oldPassword, const std::string& newPassword);

    // account/shop/event_messages.cpp
    void RequestEventList();
    void RequestEventContent(int eventId);

    // account/shop/exchange_messages.cpp
    void RequestBuy(const std::string& itemCode);
    // These four also show the wait popup.
    void RequestUserBuyLog();
    void RequestAllUserBuyLog();
    void RequestMessage();
    void RequestGetMessage(int messageId);

    // account/shop/top_up_messages.cpp
    void RequestChargingInfo();
    void RequestCardCharging(const std::string& carrier, const std::string& code, const std::string& serial);
    void RequestUpdateGold(double amount);
    void RequestFreeXu();

    // account/social/friend_messages.cpp
    // The answer to these two opens the invite popup, or else the friends screen.
    void RequestFriendList(bool forInvite);
    void RequestUserLobby(bool forInvite);
    void RequestTopUsers(int kind);
    void RequestAddFriend(int userId);
    void RequestAcceptFriend(int userId);
    void RequestRemoveFriend(int friendId);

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
    // The span only views the caller's flags, which must stay alive until the call returns. A
    // `std::vector<bool>` cannot be passed, because it does not store its elements as an array of
    // `bool`.
    void RequestSlotQuay(int room, std::span<const bool> lines);
    void RequestSlotGamex2(int choice, double stake);
    void RequestTOPSlot();
    void RequestMESlot();

private:
    void Dispatch(CPacket& packet);

    // account/profile/profile_messages.cpp
    void ProcessUserInfo(CPacket& packet);
    void ProcessArchiementInfo(CPacket& packet);
    // Gets no packet, so the arrival of the message is all it has to go by. Reading a field from
    // such a message would need a new signature; the same goes for `ProcessMaintain` and
    // `ProcessTaiXiuOpen`.
    void ProcessReSex();
    void ProcessReBirthday(CPacket& packet);
    void ProcessReEmail(CPacket& packet);
    void ProcessReMobile(CPacket& packet);
    void ProcessUpdateUserInfo(CPacket& packet);
    void ProcessRename(CPacket& packet);
    void ProcessRenameInfo(CPacket& packet);
    void ProcessChangePassword(CPacket& packet);
    void ProcessCheckUserName(CPacket& packet);
    void ProcessSendXu(CPacket& packet);

    // account/social/chat_messages.cpp
    void ProcessGameChat(CPacket& packet);

    // account/social/friend_messages.cpp
    void ProcessFriendList(CPacket& packet);
    void ProcessUserLobby(CPacket& packet);
    void ProcessTopUsers(CPacket& packet);
    void ProcessAddFriend(CPacket& packet);
    void ProcessAcceptFriend(CPacket& packet);
    // Kept between messages because the `forInvite` argument of a request is gone when the answer
    // arrives. Both lists share this one flag, so it does not tell which of them was asked for.
    bool listIsForInvite_ = false;  // which screen last asked for the friends or the lobby's players

    // account/shop/event_messages.cpp
    void ProcessEventList(CPacket& packet);
    void ProcessEventContent(CPacket& packet);

    // account/shop/exchange_messages.cpp
    void ProcessBuy(CPacket& packet);
    void ProcessUserBuyLog(CPacket& packet);
    void ProcessAllUserBuyLog(CPacket& packet);
    void ProcessNewUserBuyLog(CPacket& packet);
    void ProcessMessage(CPacket& packet);
    void ProcessNotifyMessage(CPacket& packet);
    void ProcessGetMessage(CPacket& packet);

    // account/shop/top_up_messages.cpp
    void ProcessChargingInfo(CPacket& packet);
    void ProcessCardCharging(CPacket& packet);
    void ProcessNotifyCharging(CPacket& packet);
    void ProcessFreeXu(CPacket& packet);

    // account/tournament/tournament_messages.cpp
    void ProcessChampionList(CPacket& packet);
    void ProcessOnlineList(CPacket& packet);
    void ProcessRankingList(CPacket& packet);
    void ProcessTournamentResult(CPacket& packet);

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
    // A success installs a new table but reads no players; they follow one by one through
    // `ProcessGameClientJoin`. Any other result shows a popup and leaves the current table alone.
    void ProcessJoinGameResult(CPacket& packet);
    // Needs a current table, so it has to come after a join or create result, and is dropped
    // otherwise. The player's own arrival comes this way too, with a chair or as a viewer.
    void ProcessGameClientJoin(CPacket& packet);
    // One message serves two cases: another player's id frees one seat, and the player's own id
    // closes the table and goes back to the lobby.
    void ProcessGameClientLeft(CPacket& packet);
    void ProcessSetHost(CPacket& packet);
    void ProcessSetGameStage(CPacket& packet);
    // The amounts are new balances and not differences, so handling the same message twice gives
    // the same result.
    void ProcessUpdateMoney(CPacket& packet);
    void ProcessPlayingQuit(CPacket& packet);
};
