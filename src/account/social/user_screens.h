// The three screens that list other players.
#pragma once

#include "account/social/user_list_screen.h"

// The tabs of the friends screen and of the invite popup.
inline constexpr int kFriendsTab = 0;
inline constexpr int kLobbyUsersTab = 1;
// The tabs of the top lists, numbered as the server numbers the lists.
inline constexpr int kTopByGold = 0;
inline constexpr int kTopByLevel = 1;

// Sends a friend request, and says so.
void AskForFriendship(int userId);

// The friends screen: removes friends, and asks those in the lobby to become one.
class CGrFriendNew final : public CGrUserListScreen {
public:
    explicit CGrFriendNew(platform::Node& parent);

private:
    void RequestList(int tab) override;
    void FillRow(platform::Node& row, const CFriend& user) override;
};

// The invite popup, which an empty seat opens.
class CGrFriend final : public CGrUserListScreen {
public:
    explicit CGrFriend(platform::Node& parent);

private:
    void RequestList(int tab) override;
    void FillRow(platform::Node& row, const CFriend& user) override;
    bool IsListed(const CFriend& user) const override { return user.invitable; }
    void OnButtonInviteClick(int index);
};

// The ten richest players, and the ten of the highest level.
class CGrTop final : public CGrUserListScreen {
public:
    explicit CGrTop(platform::Node& parent);

private:
    void RequestList(int tab) override;
    void FillRow(platform::Node& row, const CFriend& user) override;
};
