/*
 * Fills in the shared list screen for friends, invitations and the top lists. Each class gives its
 * scene's names and sizes to the base, binds its row buttons, and says which request a tab sends
 * and what a row shows. The button handlers act on `users_` by row index, and the base checks that
 * index against the current list before it calls them.
 */
#include "account/social/user_screens.h"

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/common/level.h"
#include "core/messages/packet_handler.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "platform/scene/label.h"
#include "platform/widgets/check_box.h"
#include "ui/gui.h"

using platform::Label;
using platform::Node;
using platform::Widget;

namespace {

// The flag goes along with the request, because the answer is later routed by it to the friends
// screen or the invite popup.
void RequestFriendsOrLobby(int tab, bool forInvite) {
    if (tab == kFriendsTab) return CPacketHandler::Inst().RequestFriendList(forInvite);
    CPacketHandler::Inst().RequestUserLobby(forInvite);
}

// Both widgets are set on every fill, whichever way it goes, because a row is reused and would
// otherwise keep the state of the user it showed before.
void ShowPresence(const Node& row, const CFriend& user) {
    row.Get<platform::CheckBox>("CheckBoxOnline").SetChecked(user.online);
    row.Get<Widget>("ButtonChat").SetAvailable(user.online);
}

// The client has no private chat, so its button only clicks.
void OnButtonChat(int /*index*/) {}

}  // namespace

// The notice follows the sending at once and does not wait for an answer, so it says only that the
// request went out.
void AskForFriendship(int userId) {
    CPacketHandler::Inst().RequestAddFriend(userId);
    CGui::Inst().ShowPopupOk("Đã gửi lời mời kết bạn");
}

// The friends screen

CGrFriendNew::CGrFriendNew(Node& parent)
    : CGrUserListScreen(parent, {.sceneFile = "LayerFriend.csb",
                                 .zOrder = layer::kAccount,
                                 .closeButton = "ButtonBack",
                                 .tabButtons = {"ButtonFriend", "ButtonOnline"},
                                 .views = {"ScrollView1", "ScrollView2"},
                                 .rows = kMostListedUsers,
                                 .rowPitch = 100,
                                 .logsTab = true}) {
    // The server does not answer, so the row stays until the list is next asked for.
    OnRowButton(kFriendsTab, "ButtonRemove",
                [this](int index) { CPacketHandler::Inst().RequestRemoveFriend(users_[index].friendId); });
    // A lobby row is named by its user id. Removal on the other tab goes by `friendId` instead,
    // since an offline friend has no user id.
    OnRowButton(kLobbyUsersTab, "ButtonAdd", [this](int index) { AskForFriendship(users_[index].userId); });
    for (const int tab : {kFriendsTab, kLobbyUsersTab}) OnRowButton(tab, "ButtonChat", OnButtonChat);
}

void CGrFriendNew::RequestList(int tab) {
    RequestFriendsOrLobby(tab, /*forInvite=*/false);
}

void CGrFriendNew::FillRow(Node& row, const CFriend& user) {
    row.Get<Label>("TextGold").SetText(CCommon::GoldFormat(user.gold));
    // The label shows a rank name, reached in two steps: experience gives the level, and the level
    // gives the name.
    row.Get<Label>("Image1/TextRank")
        .SetText(std::string(CCommon::GetLevelNameByLevel(CCommon::GetLevelByExp(user.exp))));
    ShowPresence(row, user);
    // Only rows of the lobby tab are asked for this button. `tab_` is already the tab being
    // filled, since Show sets it before the rows.
    if (tab_ == kLobbyUsersTab) row.Get<Widget>("ButtonAdd").SetAvailable(user.online);
}

// The invite popup

CGrFriend::CGrFriend(Node& parent)
    : CGrUserListScreen(parent, {.sceneFile = "LayerPopupInvite.csb",
                                 .zOrder = layer::kAccountFront,
                                 .closeButton = "ButtonClose",
                                 .tabButtons = {"ButtonFriend", "ButtonLobby"},
                                 .views = {"ScrollView_1", "ScrollView_2"},
                                 .rows = kMostListedUsers,
                                 .rowPitch = 80}) {
    for (const int tab : {kFriendsTab, kLobbyUsersTab}) {
        OnRowButton(tab, "ButtonMoi", [this](int index) { OnButtonInviteClick(index); });
    }
}

void CGrFriend::RequestList(int tab) {
    RequestFriendsOrLobby(tab, /*forInvite=*/true);
}

void CGrFriend::FillRow(Node& row, const CFriend& user) {
    row.Get<Label>("TextGold").SetText(CCommon::GoldFormat(user.gold));
}

// The invited player leaves the local list at once, without an answer from the server, so he
// cannot be invited twice from the same list.
void CGrFriend::OnButtonInviteClick(int index) {
    // The request must go before the erase, after which `index` names the next player. If row 1 of
    // four is invited, users 2 and 3 become 1 and 2, and UpdateInfo fills the rows again to match.
    CPacketHandler::Inst().RequestInvite(users_[index].userId, CGlobal::Inst().gameId);
    users_.erase(users_.begin() + index);
    UpdateInfo();
}

// The top lists

CGrTop::CGrTop(Node& parent)
    : CGrUserListScreen(parent, {.sceneFile = "LayerTop.csb",
                                 .zOrder = layer::kAccount,
                                 .closeButton = "ButtonBack",
                                 .tabButtons = {"ButtonFriend", "ButtonOnline"},
                                 .views = {"ScrollView1", "ScrollView2"},
                                 .rows = kMostTopUsers,
                                 .rowPitch = 80,
                                 .logsTab = true,
                                 .keepsEmptyView = true}) {
    for (const int tab : {kTopByGold, kTopByLevel}) {
        OnRowButton(tab, "ButtonAdd", [this](int index) { AskForFriendship(users_[index].userId); });
        OnRowButton(tab, "ButtonChat", OnButtonChat);
    }
}

void CGrTop::RequestList(int tab) {
    // The tab is sent as the list kind with no conversion, so the tab constants must keep the
    // server's numbers.
    CPacketHandler::Inst().RequestTopUsers(tab);
}

void CGrTop::FillRow(Node& row, const CFriend& user) {
    // One label serves both lists: the gold with its unit on the first tab, the level worked out
    // from experience on the second.
    row.Get<Label>("TextGold")
        .SetText(tab_ == kTopByGold ? CCommon::GoldFormat(user.gold) + " Xu"
                                    : fmt::format("Level {}", CCommon::GetLevelByExp(user.exp)));
    ShowPresence(row, user);
    // The player may find himself among the best, and must not be able to befriend himself.
    row.Get<Widget>("ButtonAdd").SetAvailable(user.online && user.userId != CLobby::Inst().me.userId);
}
