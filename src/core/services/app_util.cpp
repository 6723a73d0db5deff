/*
 * Passes each request on to the platform's bridge, which is fetched from the engine's services on
 * every call, so no state is kept here.
 */
#include "core/services/app_util.h"

#include "platform/engine.h"
#include "platform/services/services.h"

namespace {

platform::Bridge& Bridge() {
    return platform::Engine::Get().GetServices().bridge;
}

}  // namespace

void AppUtil::JumpTo(const std::string& url) {
    Bridge().JumpTo(url);
}

void AppUtil::Call(const std::string& number) {
    Bridge().Call(number);
}

void AppUtil::ComposeMessage(const std::string& number, const std::string& text) {
    Bridge().ComposeMessage(number, text);
}

void AppUtil::NativeGetDeviceInfo() {
    Bridge().Send("NativeGetDeviceInfo", platform::Json::Object({{"id", ""}}));
}
