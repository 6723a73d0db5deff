#include "account/account_screens.h"

#include "account/shop/exchange.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"

CGrAccountScreens::CGrAccountScreens(platform::Node& parent)
    : top(parent),
      invite(parent),
      friends(parent),
      wheel(parent),
      payment(parent),
      profile(parent),
      rename(parent, layer::kAccountFront) {}

void CGrAccountScreens::ShowProfile() {
    CGui::Inst().HidePopups();
    profile.Show();
}

void CGrAccountScreens::ShowPopupRename() {
    CGui::Inst().HidePopups();
    rename.Show();
}

void CGrAccountScreens::HideAll() {
    top.Hide();
    invite.Hide();
    friends.Hide();
    payment.Hide();
    profile.Hide();
    rename.Hide();
}

void CGrAccountScreens::ForgetAccount() {
    profile.ForgetAccount();
    wheel.Abandon();
    CGrLobby& lobby = CGui::Inst().Lobby();
    lobby.HideNotifyMail();
    lobby.Popups().Shop().CloseMail();
}
