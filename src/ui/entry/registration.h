// What the client checks of an account before it troubles the server.
#pragma once

#include <optional>
#include <string_view>

// Whether the name would pass for a generated account or for the staff.
bool HoldsReservedWord(std::string_view name);

// Both give the message for the first rule that the account breaks, or nothing when it may be sent.
std::optional<std::string_view> FindLoginFault(std::string_view userName, std::string_view password);
std::optional<std::string_view> FindRegistrationFault(std::string_view userName, std::string_view password);
