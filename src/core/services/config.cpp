/*
 * Looks up each setting when it is asked for, with a built-in fallback, and keeps no copy here.
 */
#include "core/services/config.h"

#include <utility>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/net/connection.h"
#include "platform/services/services.h"

namespace {

constexpr std::uint16_t kDefaultPort = 2911;

}  // namespace

Endpoint Config::ServerAddress() {
    const std::string address = platform::Environment("TAMBERIN_SERVER", "127.0.0.1");
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos) return {address, kDefaultPort};

    // A mistyped port becomes port 0, which refuses the connection, rather than some other port.
    const int port = CCommon::ParseInt(address.substr(colon + 1));
    // The range check comes before the narrowing cast, which would turn 70000 into the valid port
    // 4464.
    return {address.substr(0, colon),
            static_cast<std::uint16_t>(std::in_range<std::uint16_t>(port) ? port : 0)};
}

std::string Config::SmsCodeNumber(int row) {
    // Rows count from 0 and the names from 1: row 0 reads TAMBERIN_SMS_CODE_1 and falls back to
    // "0001".
    return platform::Environment(fmt::format("TAMBERIN_SMS_CODE_{}", row + 1).c_str(),
                                 fmt::format("000{}", row + 1));
}

std::string Config::SmsAmountNumber() {
    return platform::Environment("TAMBERIN_SMS_AMOUNT", "0004");
}

std::string Config::FanPage() {
    return platform::Environment("TAMBERIN_FAN_PAGE", "https://tamberin.example/fanpage");
}
