#include "platform/services/bridge.h"

#include <climits>
#include <random>

#include <unistd.h>

#include "platform/log.h"
#include "platform/services/key_value_store.h"
#include "platform/services/links.h"
#include "platform/services/main_queue.h"

namespace platform {
namespace {

constexpr std::string_view kDeviceIdKey = "DeviceId";

// Drawn once and kept, so that it is stable and tells nothing about the machine.
std::string DeviceId(KeyValueStore& store) {
    std::string id = store.GetString(kDeviceIdKey);
    if (id.empty()) {
        std::random_device random;
        id = fmt::format("{:08x}{:08x}", random(), random());
        store.SetString(kDeviceIdKey, id);
    }
    return id;
}

std::string DeviceName() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    return gethostname(name.data(), HOST_NAME_MAX) == 0 && name[0] != '\0' ? name.data() : "Linux";
}

}  // namespace

Bridge::Bridge(MainQueue& mainQueue, KeyValueStore& store)
    : mainQueue_(mainQueue), store_(store), opener_(OpenOnDesktop) {}

void Bridge::AddCallback(std::string name, Callback callback) {
    callbacks_[std::move(name)] = std::move(callback);
}

void Bridge::RemoveCallback(const std::string& name) {
    callbacks_.erase(name);
}

void Bridge::Send(std::string_view message, const Json& /*parameters*/) {
    if (message == "NativeGetDeviceInfo") {
        Answer("OnNativeGetDeviceInfo",
               Json::Object({{"DeviceId", DeviceId(store_)}, {"DeviceName", DeviceName()}}));
    } else {
        Log("The desktop does not know the message {}", message);
    }
}

void Bridge::JumpTo(std::string_view url) {
    if (const std::optional<std::string> link = WebLink(url)) {
        opener_(*link);
    } else {
        Log("Not a web link: {}", url);
    }
}

void Bridge::Call(std::string_view number) {
    opener_(PhoneLink(number));
}

void Bridge::ComposeMessage(std::string_view number, std::string_view text) {
    opener_(SmsLink(number, text));
}

void Bridge::Answer(std::string name, Json value) {
    mainQueue_.Post([this, name = std::move(name), value = std::move(value)] {
        const auto found = callbacks_.find(name);
        if (found == callbacks_.end()) return;
        const Callback callback = found->second;  // it may remove itself
        callback(value);
    });
}

}  // namespace platform
