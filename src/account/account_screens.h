// The account, social and shop screens that open over the lobby or a table. The reward exchange and the
// events lie in the lobby's own layer instead, and the settings and the player menu in the popup layer.
#pragma once

#include "account/profile/edit_popups.h"
#include "account/profile/profile.h"
#include "account/shop/payment.h"
#include "account/shop/wheel.h"
#include "account/social/user_screens.h"

class CGrAccountScreens {
public:
    explicit CGrAccountScreens(platform::Node& parent);

    void ShowProfile();
    // Asks an account that still has its generated name for a better one.
    void ShowPopupRename();
    // At every change of screen. The wheel stays.
    void HideAll();
    // Leaves nothing of this account for the next one to see.
    void ForgetAccount();

    // Of two screens of one z order, the later one is in front.
    CGrTop top;
    CGrFriend invite;
    CGrFriendNew friends;
    CGrFreeXu wheel;
    CGrLobbyPV payment;
    CGrLobbyProfile profile;
    CGrLobbyProfileRename rename;
};
