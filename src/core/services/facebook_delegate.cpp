/*
 * Turns a Facebook session into a game connection. A session that is already open connects at
 * once; otherwise the Facebook login starts, and its success reaches ConnectWithToken through the
 * listener. CSocket keeps the token and sends it once the connection stands.
 */
#include "core/services/facebook_delegate.h"

#include "core/net/socket.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services/services.h"
#include "ui/gui.h"

namespace {

platform::Facebook& Facebook() {
    return *platform::Engine::Get().GetServices().facebook;
}

void ConnectWithToken() {
    CGui::Inst().ShowPopupLoading("Đang kết nối");
    CSocket::Inst().Start({.mode = LoginMode::kFacebook, .token = Facebook().AccessToken()});
}

class LoginListener : public platform::FacebookListener {
    void onLogin(bool success, const std::string& message) override {
        if (success) {
            ConnectWithToken();
        } else {
            platform::Log("Facebook login failed: {}", message);
        }
    }
};

}  // namespace

void FacebookDelegate::login() {
    // Static because Facebook is given only its address, and the answer may come after this
    // function has returned.
    static LoginListener listener;
    Facebook().SetListener(&listener);
    if (Facebook().IsLoggedIn()) {
        ConnectWithToken();
    } else {
        Facebook().Login({"public_profile", "email"});
    }
}
