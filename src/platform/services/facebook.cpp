#include "platform/services/facebook.h"

#include "platform/log.h"
#include "platform/services/main_queue.h"

namespace platform {
namespace {

class DesktopFacebook final : public Facebook {
public:
    DesktopFacebook(MainQueue& mainQueue, std::string token)
        : mainQueue_(mainQueue), token_(std::move(token)) {}

    void Login(const std::vector<std::string>& /*permissions*/) override {
        mainQueue_.Post([this] {
            loggedIn_ = !token_.empty();
            const std::string message = loggedIn_ ? "" : "Facebook login needs TAMBERIN_FACEBOOK_TOKEN";
            if (!loggedIn_) LogLine(message);
            if (Listener()) Listener()->onLogin(loggedIn_, message);
        });
    }

    std::string AccessToken() const override { return loggedIn_ ? token_ : ""; }

private:
    MainQueue& mainQueue_;
    std::string token_;
    bool loggedIn_ = false;
};

}  // namespace

std::unique_ptr<Facebook> MakeDesktopFacebook(MainQueue& mainQueue, std::string token) {
    return std::make_unique<DesktopFacebook>(mainQueue, std::move(token));
}

}  // namespace platform
