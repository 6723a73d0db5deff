// The lists of other players, and making and ending friendships.

#include <fmt/core.h>

#include "account/account_screens.h"
#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "ui/gui.h"

namespace {

constexpr int kAccepted = 1;

// The final step for both the friends and the lobby lists. Popups close before the screen shows,
// and the list is moved rather than copied into the screen that takes it.
void ShowUsers(bool forInvite, int tab, std::vector<CFriend> users) {
    CGui::Inst().HidePopups();
    CGrAccountScreens& screens = CGui::Inst().Account();
    if (forInvite) return screens.invite.Show(tab, std::move(users));
    screens.friends.Show(tab, std::move(users));
}

}  // namespace

// The answer is not read for the screen that asked, so the choice waits in `listIsForInvite_`
// until ProcessFriendList uses it. RequestUserLobby sets the same flag, so the latest request of
// either kind decides for both.
void CPacketHandler::RequestFriendList(bool forInvite) {
    listIsForInvite_ = forInvite;
    CSocket::Inst().Send(CPacket(MT_FRIEND_LIST));
}

void CPacketHandler::RequestUserLobby(bool forInvite) {
    listIsForInvite_ = forInvite;
    CSocket::Inst().Send(CPacket(MT_USER_LOBBY).WriteInt(0));
}

void CPacketHandler::RequestTopUsers(int kind) {
    CSocket::Inst().Send(CPacket(MT_TOP_USERS).WriteInt(kind));
}

void CPacketHandler::RequestAddFriend(int userId) {
    CSocket::Inst().Send(CPacket(MT_ADD_FRIEND).WriteInt(userId));
}

void CPacketHandler::RequestAcceptFriend(int userId) {
    CSocket::Inst().Send(CPacket(MT_ACCEPT_FRIEND).WriteInt(userId).WriteInt(kAccepted));
}

void CPacketHandler::RequestRemoveFriend(int friendId) {
    CSocket::Inst().Send(CPacket(MT_REMOVE_FRIEND).WriteInt(friendId));
}

void CPacketHandler::ProcessFriendList(CPacket& packet) {
    ShowUsers(listIsForInvite_, kFriendsTab, ReadFriends(packet));
}

void CPacketHandler::ProcessUserLobby(CPacket& packet) {
    ShowUsers(listIsForInvite_, kLobbyUsersTab, ReadLobbyUsers(packet, CLobby::Inst().me.userId));
}

void CPacketHandler::ProcessTopUsers(CPacket& packet) {
    // The kind stands before the count, so it must be read before ReadTopUsers runs. It also picks
    // the tab.
    const int kind = packet.ReadInt();
    CGui::Inst().HidePopups();
    CGui::Inst().Account().top.Show(kind, ReadTopUsers(packet));
}

void CPacketHandler::ProcessAddFriend(CPacket& packet) {
    CGui& gui = CGui::Inst();
    // With requests turned off, or on the slot screen, the message is dropped unread and no
    // refusal is sent.
    if (!CGlobal::Inst().settings.showFriendRequests || gui.screenId == ScreenId::kSlot) return;
    // The id comes before the name on the wire. It travels with the popup, so that a later
    // confirmation still knows whom to accept.
    const int userId = packet.ReadInt();
    gui.ShowPopupConfirm(fmt::format("{} gửi yêu cầu kết bạn. Đồng ý?", packet.ReadString(kNameWidth)),
                         {.id = ConfirmId::kAcceptFriend, .userId = userId});
}

void CPacketHandler::ProcessAcceptFriend(CPacket& packet) {
    const bool accepted = packet.ReadInt() != 0;
    // This integer is not used, but it must be stepped over to reach the name.
    packet.Skip(kIntSize);
    const std::string name = packet.ReadString(kNameWidth);
    CGui::Inst().ShowPopupOk(accepted ? "Bạn đã kết bạn với " + name + "."
                                      : name + " từ chối kết bạn với bạn.");
}
