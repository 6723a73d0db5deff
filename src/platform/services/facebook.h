// The Facebook plug-in. The listener is called on the main thread, in a later frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class MainQueue;

class FacebookListener {
public:
    virtual ~FacebookListener() = default;

    virtual void onLogin(bool success, const std::string& message) = 0;
};

class Facebook {
public:
    virtual ~Facebook() = default;

    void SetListener(FacebookListener* listener) { listener_ = listener; }

    virtual void Login(const std::vector<std::string>& permissions) = 0;
    // Empty until a login has succeeded.
    virtual std::string AccessToken() const = 0;
    bool IsLoggedIn() const { return !AccessToken().empty(); }

protected:
    FacebookListener* Listener() const { return listener_; }

private:
    FacebookListener* listener_ = nullptr;
};

// The desktop has no Facebook service: a login succeeds with the given token, and fails when that is empty.
std::unique_ptr<Facebook> MakeDesktopFacebook(MainQueue& mainQueue, std::string token);

}  // namespace platform
