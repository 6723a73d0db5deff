// The way to the host system: JSON messages that are answered through named callbacks, and links that
// other programs open.
//
// The desktop answers the message "NativeGetDeviceInfo" through the callback "OnNativeGetDeviceInfo", with
// the texts "DeviceId" and "DeviceName".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace platform {

class KeyValueStore;
class MainQueue;

class Bridge {
public:
    using Callback = std::function<void(const Json& value)>;
    using Opener = std::function<void(const std::string& link)>;

    Bridge(MainQueue& mainQueue, KeyValueStore& store);

    void AddCallback(std::string name, Callback callback);
    void RemoveCallback(const std::string& name);
    // The answer arrives in a later frame.
    void Send(std::string_view message, const Json& parameters);

    // Opens a web page. Anything but an http or https link is refused.
    void JumpTo(std::string_view url);
    void Call(std::string_view number);
    void ComposeMessage(std::string_view number, std::string_view text);
    // Links go to the desktop's own opener, unless another is set.
    void SetOpener(Opener opener) { opener_ = std::move(opener); }

private:
    void Answer(std::string name, Json value);

    MainQueue& mainQueue_;
    KeyValueStore& store_;
    std::map<std::string, Callback> callbacks_;
    Opener opener_;
};

}  // namespace platform
