#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace platform {

// Writes one line to standard error. Safe on any thread.
void LogLine(std::string_view line);

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    LogLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform
