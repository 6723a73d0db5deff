// The four ways of logging in, and the server's answers to them.

#include <fmt/core.h>

#include "account/account_screens.h"
#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"
#include "core/state/balance.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "games/taixiu/game.h"
#include "ui/avatar_manager.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"

namespace {

constexpr int kPlatformWidth = 10;
constexpr int kVersionWidth = 10;
constexpr int kDeviceWidth = 50;
constexpr int kTokenWidth = 512;
constexpr int kEmailWidth = 200;
constexpr int kPhoneWidth = 20;
constexpr int kIdentityWidth = 50;
constexpr int kBirthdayWidth = 20;

// The server expects this number after the platform's name.
constexpr int kClientMark = 16;

// The number 3 has no name here. Like other unlisted results it gets the general text of
// RefusalText.
enum class LoginResult { kSuccess = 0, kAlreadyPlaying = 1, kWrongPassword = 2, kLocked = 4 };
enum class RegisterResult { kSuccess = 0, kNameTaken = 2 };

enum class WithVersion { kNo, kYes };

// Every login request ends by saying who asks.
void SendWithClientInfo(CPacket& request, WithVersion withVersion) {
    // The caller has already written its own fields, and this appends the shared tail and sends
    // the request. The order is platform, mark, optional version, device id, device name.
    const CGlobal& global = CGlobal::Inst();
    request.WriteString(CCommon::PLATFORM, kPlatformWidth).WriteInt(kClientMark);
    if (withVersion == WithVersion::kYes) request.WriteString(CCommon::VERSION, kVersionWidth);
    request.WriteString(global.deviceId, kDeviceWidth).WriteString(global.deviceName, kDeviceWidth);
    CSocket::Inst().Send(request);
}

std::string RefusalText(LoginResult result) {
    switch (result) {
        case LoginResult::kAlreadyPlaying: return "Tài khoản này đang chơi game\nKiểm tra và thử lại";
        case LoginResult::kWrongPassword: return "Sai tên đăng nhập hoặc mật khẩu";
        case LoginResult::kLocked:
            return "Tài khoản bị khóa do vi phạm chính sách trong game. "
                   "Vui lòng liên hệ hotline để được hỗ trợ";
        default: return "Đăng nhập không thành công";
    }
}

// On the login screen a refusal usually just closes the connection. An account that is already
// playing, or a player who has left that screen, goes through a full logout. The message comes
// last, once the screen has settled.
void RefuseLogin(LoginResult result) {
    CGui& gui = CGui::Inst();
    // After a retry, the refusal finds the player in the lobby or at a table.
    if (result == LoginResult::kAlreadyPlaying || gui.screenId != ScreenId::kLogin) {
        gui.LogOut();
    } else {
        CSocket::Inst().Close();
    }
    gui.ShowPopupOk(RefusalText(result));
}

// Nothing of an earlier login survives a new one.
CLobbyClient& BlankAccount() {
    // The table is closed and the wheel abandoned before their account's data is reset.
    // StampBalance runs after the reset, so it works on the blank account.
    CGui::Inst().CloseTable();
    CGui::Inst().Account().wheel.Abandon();
    CLobby::Inst().ResetData();
    // The new account's gold holds whatever an earlier game was still to show.
    StampBalance();
    // This refers to the lobby's own record, so the login handlers fill the shared account
    // directly.
    return CLobby::Inst().me;
}

void ReadServerVersion(CPacket& packet) {
    CGlobal::Inst().serverVersion = CCommon::GetVersionValue(packet.ReadString(kVersionWidth));
}

// The stretch from the wheel's spins to the identity text, which both login results share.
void ReadAccountDetails(CPacket& packet, CLobbyClient& me) {
    // The reads must keep this order. The skipped double lies between the second balance and the
    // email, and dropping the skip would shift each later field.
    me.freeSpinsUsed = packet.ReadInt();
    me.avatarUrl = packet.ReadString(kUrlWidth);
    me.topUpTotal = packet.ReadInt();
    me.secondBalance = packet.ReadDouble();
    packet.Skip(kDoubleSize);
    me.email = packet.ReadString(kEmailWidth);
    me.phone = packet.ReadString(kPhoneWidth);
    me.identity = packet.ReadString(kIdentityWidth);
}

// Reads the end that both login results share, and opens the lobby.
void FinishLogin(CPacket& packet, CLobbyClient& me) {
    me.sex = packet.ReadInt();
    me.SetBirthday(packet.ReadString(kBirthdayWidth));
    me.renameAllowance = packet.ReadInt();

    // Two separate statements fix the order of the reads. As arguments of one call they could be
    // evaluated in either order.
    const int taiXiuStage = packet.ReadInt();
    const int taiXiuSeconds = packet.ReadInt();
    // A new object for each login, so nothing of the previous account's Tài Xỉu rounds remains. It
    // gets the current stage before the lobby opens.
    CGlobal::Inst().taiXiu = std::make_unique<CTaiXiuGame>();
    CGlobal::Inst().taiXiu->ProcessTaiXiuStage(taiXiuStage, taiXiuSeconds);

    // The back key asks about logging out in this state, so it is set before the lobby appears.
    CGlobal::Inst().screenState = ScreenState::kLobby;
    CGui::Inst().ShowLobby();
    CGui::Inst().Lobby().HideLobbyPopups();
}

// A registration has a connection of its own. The new account then logs in on a fresh one.
void FinishRegistration(CPacket& packet, bool nameWasChosen) {
    const auto result = RegisterResult{packet.ReadInt()};
    // Name and password are copied out of the answer, as the login below still needs them after
    // the connection is closed.
    const std::string userName = packet.ReadString(kNameWidth);
    const std::string password = packet.ReadString(kPasswordWidth);
    CSocket::Inst().Close();

    CGui& gui = CGui::Inst();
    if (result == RegisterResult::kSuccess) {
        gui.LogOut();
        gui.ShowPopupLoading("Đang kết nối");
        // Logs in with the name and password the server returned, which is how an automatic
        // registration learns its own.
        CSocket::Inst().Start(
            {.mode = LoginMode::kAccount, .userName = userName, .password = password, .remember = true});
    } else if (result == RegisterResult::kNameTaken && nameWasChosen) {
        gui.ShowPopupOk(
            fmt::format("Tên tài khoản {} đã tồn tại. Mời bạn chọn tên tài khoản khác", userName));
    } else {
        gui.ShowPopupOk("Lỗi đăng ký");
    }
}

}  // namespace

void CPacketHandler::RequestLogin(const std::string& userName, const std::string& password) {
    CPacket request(MT_LOGIN);
    request.WriteString(userName, kNameWidth).WriteString(password, kPasswordWidth);
    SendWithClientInfo(request, WithVersion::kYes);
}

void CPacketHandler::RequestLoginFB(const std::string& token) {
    CPacket request(MT_REQUEST_LOGIN_FB);
    request.WriteString(token, kTokenWidth);
    SendWithClientInfo(request, WithVersion::kYes);
}

void CPacketHandler::RequestRegister(const std::string& userName, const std::string& password) {
    CPacket request(MT_REQUEST_REGISTER);
    request.WriteString(userName, kNameWidth).WriteString(password, kPasswordWidth);
    // This is the one request of the four that leaves the version out.
    SendWithClientInfo(request, WithVersion::kNo);
}

void CPacketHandler::RequestAutoRegister() {
    // It has no fields of its own. The server's answer brings the name and password.
    CPacket request(MT_AUTO_REGISTER);
    SendWithClientInfo(request, WithVersion::kYes);
}

void CPacketHandler::ProcessLoginResult(CPacket& packet) {
    const auto result = LoginResult{packet.ReadInt()};
    // Returns before BlankAccount, so a refused login does not wipe the account data here.
    if (result != LoginResult::kSuccess) return RefuseLogin(result);

    // From here the account is filled field by field in the order of the message, and the skips
    // stand for values that are not used.
    CLobbyClient& me = BlankAccount();
    me.userId = packet.ReadInt();
    me.paymentId = packet.ReadInt();
    packet.Skip(kIntSize);
    me.exp = packet.ReadInt();
    packet.Skip(kIntSize);
    me.gold = packet.ReadDouble();
    me.userName = packet.ReadString(kNameWidth);
    ReadServerVersion(packet);
    packet.Skip(kDoubleSize);
    me.displayName = packet.ReadString(kNameWidth);
    packet.Skip(kIntSize + kDoubleSize + kIntSize);
    ReadAccountDetails(packet, me);
    packet.Skip(kIntSize);
    CGui::Inst().Avatars().Add(me.avatarUrl);
    FinishLogin(packet, me);
    // Comes after FinishLogin, which opens the lobby and hides its popups. The match ignores case,
    // so "Player123" is asked to choose a name too.
    if (CCommon::ContainsWord(me.displayName, "PLAYER")) CGui::Inst().Account().ShowPopupRename();
}

// This message starts with the user id and has no result code, so it is handled as a success. Its
// layout differs from the first login result up to the account details.
void CPacketHandler::ProcessLoginResult2(CPacket& packet) {
    CLobbyClient& me = BlankAccount();
    me.userId = packet.ReadInt();
    me.paymentId = packet.ReadInt();
    me.exp = packet.ReadInt();
    me.gold = packet.ReadDouble();
    me.userName = packet.ReadString(kNameWidth);
    ReadServerVersion(packet);
    packet.Skip(kDoubleSize);
    me.displayName = packet.ReadString(kNameWidth);
    // The flag sits in the middle of the message, but the greeting has to wait until the lobby is
    // open.
    const bool welcome = packet.ReadFlag();
    packet.Skip(kDoubleSize + kIntSize);
    ReadAccountDetails(packet, me);
    // Drops the fraction, which the first login result keeps: 1500.75 becomes 1500.
    me.secondBalance = static_cast<double>(CCommon::WholeXu(me.secondBalance));
    FinishLogin(packet, me);

    if (!welcome) return;
    CGui::Inst().ShowPopupOk(fmt::format("Hệ thống tặng bạn {} {} để chơi game. Chúc bạn vui vẻ!",
                                         CCommon::GoldFormat(me.gold), CCommon::CURRENCY));
}

void CPacketHandler::ProcessRegister(CPacket& packet) {
    FinishRegistration(packet, /*nameWasChosen=*/true);
}

void CPacketHandler::ProcessAutoRegister(CPacket& packet) {
    FinishRegistration(packet, /*nameWasChosen=*/false);
}
