#include "platform/services/links.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log.h"

namespace platform {
namespace {

constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr std::string_view kUrlPunctuation = ":/?#[]@!$&'()*+,;=%";
constexpr std::string_view kNumberPunctuation = "+";

std::string PercentEncode(std::string_view text, std::string_view kept = {}) {
    std::string encoded;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos || kept.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

bool HasScheme(std::string_view url, std::string_view scheme) {
    const auto lowerCase = [](unsigned char c) { return std::tolower(c); };
    return url.size() > scheme.size() &&
           std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lowerCase);
}

}  // namespace

std::optional<std::string> WebLink(std::string_view url) {
    if (!HasScheme(url, "http://") && !HasScheme(url, "https://")) return std::nullopt;
    return PercentEncode(url, kUrlPunctuation);
}

std::string PhoneLink(std::string_view number) {
    return "tel:" + PercentEncode(number, kNumberPunctuation);
}

std::string SmsLink(std::string_view number, std::string_view text) {
    return fmt::format("sms:{}?body={}", PercentEncode(number, kNumberPunctuation), PercentEncode(text));
}

void OpenOnDesktop(const std::string& link) {
    std::string program = "xdg-open";
    std::string argument = link;
    const std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};

    // A browser outlives the game, and must not keep its connection open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0) {
        Log("Cannot start {}: {}", program, std::strerror(error));
        return;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace platform
