// The requests that change the account, and the server's answers to them.

#include <fmt/core.h>

#include "account/account_screens.h"
#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"
#include "core/state/lobby.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"

namespace {

constexpr int kResultsWidth = 200;
constexpr int kAddressWidth = 50;
constexpr int kRefused = -1;

enum class RenameResult { kDone = 0, kUsedUp = 1, kNameTaken = 2, kLooksGenerated = 3 };
enum class PasswordResult { kDone = 0, kWrongOldPassword = 1 };

CLobbyClient& Me() {
    return CLobby::Inst().me;
}

CGrLobbyProfile& Profile() {
    return CGui::Inst().Account().profile;
}

void ShowChange(const std::string& message) {
    Profile().UpdateInfo();
    CGui::Inst().ShowPopupOk(message);
}

void ShowResults(CPacket& packet) {
    CGui::Inst().HidePopups();
    Profile().ShowArchievement(packet.ReadString(kResultsWidth));
}

void TakeNewName(const std::string& name, double secondBalance) {
    Me().displayName = name;
    Me().renameAllowance = CCommon::ToInt(Me().renameAllowance + 1.0);
    Me().secondBalance = secondBalance;
    Profile().rename.Hide();
    CGui::Inst().Account().rename.Hide();
    CGui::Inst().Lobby().UpdateProfile();
    ShowChange("Đổi tên thành công!");
}

}  // namespace

void CPacketHandler::RequestUserInfo(const std::string& userName) {
    CSocket::Inst().Send(CPacket(MT_USER_INFO).WriteString(userName, kNameWidth));
}

void CPacketHandler::RequestArchiementInfo(const std::string& userName) {
    CSocket::Inst().Send(CPacket(MT_ARCHIEMENT_INFO).WriteString(userName, kNameWidth));
}

void CPacketHandler::RequestSexEdit() {
    CSocket::Inst().Send(CPacket(MT_RE_SEX));
}

void CPacketHandler::RequestReBirthday(int day, int month, int year) {
    CSocket::Inst().Send(CPacket(MT_RE_BIRTHDAY).WriteInt(day).WriteInt(month).WriteInt(year));
}

void CPacketHandler::RequestReEmail(const std::string& email) {
    CSocket::Inst().Send(CPacket(MT_RE_EMAIL).WriteString(email, kEmailFieldWidth));
}

void CPacketHandler::RequestRePhone(const std::string& phone) {
    CSocket::Inst().Send(CPacket(MT_RE_MOBILE).WriteString(phone, kPhoneFieldWidth));
}

void CPacketHandler::RequestRename(const std::string& name) {
    CSocket::Inst().Send(CPacket(MT_RENAME).WriteString(name, kNameWidth));
}

void CPacketHandler::RequestChangePassword(const std::string& oldPassword, const std::string& newPassword) {
    CSocket::Inst().Send(CPacket(MT_CHANGE_PASSWORD)
                             .WriteString(oldPassword, kPasswordWidth)
                             .WriteString(newPassword, kPasswordWidth));
}

void CPacketHandler::ProcessUserInfo(CPacket& packet) {
    // The account's names and numbers, which the login has already told.
    packet.Skip(2 * kNameWidth + 3 * kIntSize + 2 * kDoubleSize + kAddressWidth);
    ShowResults(packet);
}

void CPacketHandler::ProcessArchiementInfo(CPacket& packet) {
    packet.Skip(kNameWidth);  // the user name
    ShowResults(packet);
}

void CPacketHandler::ProcessReSex() {
    Me().sex = Me().sex == kSexMale ? kSexFemale : kSexMale;
    CGui::Inst().Lobby().UpdateProfile();
    Profile().UpdateInfo();
    CGui::Inst().HidePopups();
}

void CPacketHandler::ProcessReBirthday(CPacket& packet) {
    if (packet.ReadInt() == kRefused) return CGui::Inst().ShowPopupOk("Ngày sinh không hợp lệ!");
    const Birthday date{packet.ReadInt(), packet.ReadInt(), packet.ReadInt()};
    Me().SetBirthday(fmt::format("{}/{}/{} 12:00:00 A", date.month, date.day, date.year));
    Profile().birthday.Hide();
    ShowChange("Cập nhật Ngày Sinh thành công!");
}

void CPacketHandler::ProcessReEmail(CPacket& packet) {
    Me().email = packet.ReadString(kEmailFieldWidth);
    Profile().email.Hide();
    ShowChange("Cập nhật Email thành công!");
}

void CPacketHandler::ProcessReMobile(CPacket& packet) {
    Me().phone = packet.ReadString(kPhoneFieldWidth);
    Profile().phone.Hide();
    ShowChange("Cập nhật số Điện Thoại thành công!");
}

void CPacketHandler::ProcessUpdateUserInfo(CPacket& packet) {
    Me().phone = packet.ReadString(kPhoneFieldWidth);
    Me().email = packet.ReadString(kEmailFieldWidth);
    Me().identity = packet.ReadString(kAddressWidth);
    ShowChange("Cập nhật thành công!");
}

void CPacketHandler::ProcessRename(CPacket& packet) {
    const auto result = RenameResult{packet.ReadInt()};
    const std::string name = packet.ReadString(kNameWidth);
    const double secondBalance = packet.ReadDouble();

    CGui& gui = CGui::Inst();
    switch (result) {
        case RenameResult::kDone: return TakeNewName(name, secondBalance);
        case RenameResult::kUsedUp:
            return gui.ShowPopupOk(
                "Đổi tên không thành công. Mỗi tài khoản chỉ được đổi tên 1 lần duy nhất!");
        case RenameResult::kNameTaken:
            return gui.ShowPopupOk(fmt::format("Tên nhân vật {} đã tồn tại. Vui lòng chọn tên khác", name));
        case RenameResult::kLooksGenerated:
            return gui.ShowPopupOk(
                fmt::format("Tên nhân vật {} không hợp lệ. Tên nhân vật phải khác định đạng USER123456 - "
                            "USER + Số tự nhiên!",
                            name));
    }
}

void CPacketHandler::ProcessRenameInfo(CPacket& packet) {
    Me().renameAllowance = packet.ReadInt();
    CGui::Inst().HidePopups();
    Profile().rename.Show();
}

void CPacketHandler::ProcessChangePassword(CPacket& packet) {
    switch (PasswordResult{packet.ReadInt()}) {
        case PasswordResult::kDone:
            if (const auto password = Profile().password.Finish()) CSocket::Inst().SetPassword(*password);
            return CGui::Inst().ShowPopupOk("Đổi mật khẩu thành công!");
        case PasswordResult::kWrongOldPassword:
            return CGui::Inst().ShowPopupOk("Mật khẩu cũ không chính xác. Vui lòng nhập lại");
    }
}

void CPacketHandler::ProcessCheckUserName(CPacket& packet) {
    CGui::Inst().HidePopups();
    if (packet.ReadInt() == kRefused) CGui::Inst().ShowPopupOk("ID người nhận không tồn tại");
}

void CPacketHandler::ProcessSendXu(CPacket& packet) {
    CGui& gui = CGui::Inst();
    if (packet.ReadInt() == kRefused) return gui.ShowPopupOk("Chuyển Xu thất bại");
    const int recipient = packet.ReadInt();
    const double amount = packet.ReadDouble();
    gui.ShowPopupOk(fmt::format("Bạn vừa chuyển cho ID {} {} Xu", recipient, CCommon::GoldFormat(amount)));
    Me().gold -= amount;
    gui.UpdateGoldClientAllLobby();
}
