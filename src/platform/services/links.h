// Builds the links that other programs open, and hands them to the desktop.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Nothing unless `url` is an http or https link.
std::optional<std::string> WebLink(std::string_view url);
std::string PhoneLink(std::string_view number);
std::string SmsLink(std::string_view number, std::string_view text);

// Starts xdg-open on the link, with no shell between, and does not wait for it.
void OpenOnDesktop(const std::string& link);

}  // namespace platform
