/*
 * Checks a typed account in two strengths: a login needs only a name and a password, while a new
 * account must pass each naming and password rule in turn. The first broken rule ends the check
 * and its message is returned; std::nullopt means that none was broken. The messages are string
 * literals, so the returned views stay valid after the call.
 */
#include "ui/entry/registration.h"

#include <algorithm>
#include <array>

#include "core/common/common.h"

namespace {

constexpr std::string_view kAskForName = "Mời bạn nhập thông tin tài khoản";
constexpr std::string_view kAskForPassword = "Mời bạn nhập mật khẩu";

// In bytes.
constexpr std::size_t kMinNameLength = 6;
constexpr std::size_t kMaxNameLength = 15;
constexpr std::size_t kMinPasswordLength = 6;

// Nobody may pass for a generated account or for the staff: "quản trị" is the management, and CSKH is
// customer care.
constexpr auto kReservedWords = std::to_array<std::string_view>({"PLAYER", "ADMIN", "QUANTRI", "CSKH"});
constexpr auto kEasyPasswords = std::to_array<std::string_view>({"123456", "654321", "111111", "000000"});

// Spelled out because std::isalnum depends on the locale and is undefined for a negative char. The
// bytes of an accented UTF-8 letter fall outside all three ranges.
bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsEasyToGuess(std::string_view password) {
    return std::ranges::find(kEasyPasswords, password) != kEasyPasswords.end();
}

}  // namespace

bool HoldsReservedWord(std::string_view name) {
    return std::ranges::any_of(kReservedWords,
                               [&](std::string_view word) { return CCommon::ContainsWord(name, word); });
}

std::optional<std::string_view> FindLoginFault(std::string_view userName, std::string_view password) {
    if (userName.empty()) return kAskForName;
    if (password.empty()) return kAskForPassword;
    return std::nullopt;
}

std::optional<std::string_view> FindRegistrationFault(std::string_view userName, std::string_view password) {
    if (userName.empty()) return kAskForName;
    if (userName.size() < kMinNameLength || userName.size() > kMaxNameLength) {
        return "Tài khoản phải từ 6 đến 15 ký tự";
    }
    // The length above is counted in bytes: "abcdé" makes 6 in UTF-8 and passes there, but is
    // refused here.
    if (!std::ranges::all_of(userName, IsAsciiLetterOrDigit)) {
        return "Tài khoản chỉ được phép sử dụng ký tự a-z, A-Z và 0-9";
    }
    if (HoldsReservedWord(userName)) return "Tên tài khoản có chứa các từ không được phép";

    if (password.empty()) return kAskForPassword;
    if (password.size() < kMinPasswordLength) return "Mật khẩu phải có độ dài từ 6 ký tự trở lên";
    if (password == userName) return "Mật khẩu không được trùng với tên tài khoản";
    if (IsEasyToGuess(password)) return "Mật khẩu dễ đoán, vui lòng nhập lại";
    return std::nullopt;
}
