/*
 * Routes each incoming message by its type to the handler that reads its fields. OnReceive is the
 * entry: it lets Dispatch find the handler, then checks whether the reads went past the end of the
 * message. Messages common to the lobby and all tables have a case of their own, and the remaining
 * types go to the logic of the current table. The handlers share their results through the global
 * state, the lobby and the screens, not through return values.
 */
#include "core/messages/packet_handler.h"

#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "platform/log.h"

// The check comes after the handler because how much is read depends on the handler. By then its
// changes have been made, so the log line reports a short message but undoes nothing.
void CPacketHandler::OnReceive(CPacket& packet) {
    Dispatch(packet);
    if (packet.WasOverrun()) platform::Log("Message {} is shorter than its fields", packet.Type());
}

// Each case returns, so a message has one receiver: a handler here or the table, not both.
// Dispatch reads no field itself, and the handler starts with the packet as it arrived. A new type
// without a case ends up in the default branch.
void CPacketHandler::Dispatch(CPacket& packet) {
    switch (packet.Type()) {
        // Logging in
        case MT_LOGIN_RESULT: return ProcessLoginResult(packet);
        case MT_LOGIN_RESULT2: return ProcessLoginResult2(packet);
        // This type and MT_AUTO_REGISTER serve in both directions: RequestRegister and
        // RequestAutoRegister send them, and the server's answer comes back under the same type.
        case MT_REQUEST_REGISTER: return ProcessRegister(packet);
        case MT_AUTO_REGISTER: return ProcessAutoRegister(packet);

        // The lobby
        case MT_CONFIG_INFO: return ProcessConfigInfo(packet);
        case MT_GAME_ORDER: return ProcessGameOrder(packet);
        case MT_LOBBY_INFO: return ProcessLobbyInfo(packet);
        // Refreshes the two balances and the profile without touching the table list, which
        // MT_LOBBY_INFO replaces.
        case MT_LOBBY_INFO_PROFILE: return ProcessLobbyInfoProfile(packet);

        // Notices
        case MT_DEVICE_INFO: return ProcessDeviceInfo(packet);
        case MT_INVITE: return ProcessInvite(packet);
        case MT_KICK: return ProcessKick(packet);
        case MT_LOCK_TABLE: return ProcessLockTable(packet);
        // The type says it all, so the handler takes no packet.
        case MT_MAINTAIN: return ProcessMaintain();
        case MT_NOTIFY_ERROR: return ProcessNotifyError(packet);
        // Differs from MT_NOTIFY_ERROR in its content: that one holds a code, this one a finished
        // text.
        case MT_NOTIFY_ERROR2: return ProcessNotifyError2(packet);

        // The slot machine
        case MT_NOTIFY_SLOT_JACK_POT: return ProcessNotifySlotJackPot(packet);
        case MT_GAME_SLOT_JACK_POT: return ProcessGameSlotJackPot(packet);
        case MT_SLOT_QUAY: return ProcessSlotQuay(packet);
        case MT_SLOT_GAMEX2: return ProcessSlotGamex2(packet);
        case MT_TOP_SLOT: return ProcessTopSlot(packet);
        case MT_ME_SLOT: return ProcessMeSlot(packet);

        // Tài Xỉu, and the chat in its window
        case MT_TAI_XIU_BET: return ProcessTaiXiuBet(packet);
        case MT_TAI_XIU_STAGE: return ProcessTaiXiuStage(packet);
        case MT_TAI_XIU_GAME: return ProcessTaiXiuGame(packet);
        case MT_TAI_XIU_BALL_RESULT: return ProcessTaiXiuBallResult(packet);
        case MT_TAI_XIU_CONFIG: return ProcessTaiXiuConfig(packet);
        case MT_TAI_XIU_UPDATE_GOLD_LOBBY: return ProcessTaiXiuUpdateGoldLobby(packet);
        case MT_TAI_XIU_UPDATE_GOLD_IN_GAME: return ProcessTaiXiuUpdateGoldInGame(packet);
        case MT_TAI_XIU_END_GAME: return ProcessTaiXiuEndGame(packet);
        // Like the other handlers without a parameter, it acts on the arrival alone. Fields in
        // such a message would be ignored.
        case MT_TAI_XIU_OPEN: return ProcessTaiXiuOpen();
        case MT_TAI_XIU_TOP: return ProcessTaiXiuTop(packet);
        case MT_TAI_XIU_LICH_SU: return ProcessTaiXiuLichSu(packet);
        case MT_TAI_XIU_THONG_KE: return ProcessTaiXiuThongKe(packet);
        case MT_TAI_XIU_THONG_KE_PHIEN: return ProcessTaiXiuThongKePhien(packet);
        // Handled with Tài Xỉu because the chat belongs to its window. The chat at a table has its
        // own type, MT_GAME_CHAT.
        case MT_LOBBY_CHAT: return ProcessLobbyChat(packet);

        // Mini Poker
        case MT_MINI_POKER_QUAY: return ProcessMiniPokerQuay(packet);
        case MT_MINI_POKER_NOTIFY: return ProcessMiniPokerNotify(packet);
        case MT_MINI_POKER_TOP: return ProcessMiniPokerTop(packet);
        case MT_MINI_POKER_LICH_SU: return ProcessMiniPokerLichSu(packet);

        // The profile
        case MT_USER_INFO: return ProcessUserInfo(packet);
        case MT_ARCHIEMENT_INFO: return ProcessArchiementInfo(packet);
        case MT_RE_SEX: return ProcessReSex();
        case MT_RE_BIRTHDAY: return ProcessReBirthday(packet);
        case MT_RE_EMAIL: return ProcessReEmail(packet);
        case MT_RE_MOBILE: return ProcessReMobile(packet);
        case MT_UPDATE_USER_BASIC_INFO: return ProcessUpdateUserInfo(packet);
        case MT_RENAME: return ProcessRename(packet);
        case MT_RENAME_INFO: return ProcessRenameInfo(packet);
        case MT_CHANGE_PASSWORD: return ProcessChangePassword(packet);
        case MT_CHECK_USER_NAME: return ProcessCheckUserName(packet);
        case MT_SEND_XU: return ProcessSendXu(packet);

        // Other players
        case MT_GAME_CHAT: return ProcessGameChat(packet);
        case MT_FRIEND_LIST: return ProcessFriendList(packet);
        case MT_USER_LOBBY: return ProcessUserLobby(packet);
        case MT_TOP_USERS: return ProcessTopUsers(packet);
        case MT_ADD_FRIEND: return ProcessAddFriend(packet);
        case MT_ACCEPT_FRIEND: return ProcessAcceptFriend(packet);

        // The shop
        case MT_EVENT_LIST: return ProcessEventList(packet);
        case MT_EVENT_CONTENT: return ProcessEventContent(packet);
        case MT_BUY: return ProcessBuy(packet);
        case MT_USER_BUY_LOG: return ProcessUserBuyLog(packet);
        case MT_ALL_USER_BUY_LOG: return ProcessAllUserBuyLog(packet);
        case MT_NEW_USER_BUY_LOG: return ProcessNewUserBuyLog(packet);
        case MT_MESSAGE: return ProcessMessage(packet);
        case MT_NOTIFY_MESSAGE: return ProcessNotifyMessage(packet);
        case MT_GET_MESSAGE: return ProcessGetMessage(packet);
        case MT_CHARGING_INFO: return ProcessChargingInfo(packet);
        case MT_CARD_CHARGING: return ProcessCardCharging(packet);
        case MT_NOTIFY_CHARGING: return ProcessNotifyCharging(packet);
        case MT_FREE_XU: return ProcessFreeXu(packet);

        // The tournament
        case MT_CHAMPION_LIST: return ProcessChampionList(packet);
        case MT_ONLINE_LIST: return ProcessOnlineList(packet);
        case MT_RANKING_LIST: return ProcessRankingList(packet);
        case MT_TOURNAMENT_RESULT: return ProcessTournamentResult(packet);

        // Any table
        case MT_CREATE_GAME_RESULT: return ProcessCreateGameResult(packet);
        // This group is handled here for whichever game is played, so a game's logic does not get
        // these types through its own OnReceive.
        case MT_JOIN_GAME_RESULT: return ProcessJoinGameResult(packet);
        case MT_GAME_CLIENT_JOIN: return ProcessGameClientJoin(packet);
        case MT_GAME_CLIENT_LEFT: return ProcessGameClientLeft(packet);
        case MT_SET_HOST: return ProcessSetHost(packet);
        case MT_SET_GAME_STAGE: return ProcessSetGameStage(packet);
        case MT_UPDATE_MONEY: return ProcessUpdateMoney(packet);
        case MT_PLAYING_QUIT: return ProcessPlayingQuit(packet);

        // No screen shows these.
        case MT_BROADCAST:
        // These types are listed so that they stop here. Without their cases they would reach the
        // default branch and be passed to the current table.
        case MT_EXCHANGE:
        case MT_PRIVATE_CHAT:
        case MT_SIGN:
        case MT_TOURNAMENT_INFO:
        case MT_UPDATE_CHANNEL_INFO:
        case MT_USER_LIST: return;

        // What remains is left to the game being played, so the same number can be read by each
        // game's logic in its own way. Logic() gives null when there is no table, and the message
        // is then dropped without a log line, for instance when it arrives after the player has
        // left.
        default:
            if (CGameLogic* table = CGlobal::Inst().Logic()) table->OnReceive(packet);
    }
}
