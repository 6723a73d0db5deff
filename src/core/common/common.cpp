/*
 * Converts amounts, names, times and versions between the server's form and what the screens show
 * or compare. Money passes through WholeXu before it is grouped, and both number conversions share
 * one clamping helper. The text parsers build on SplitString and ParseInt, which accept malformed
 * input without throwing a parse error.
 */
#include "core/common/common.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include <fmt/format.h>

namespace CCommon {
namespace {

// The clamp comes before the cast because casting a double outside the integer's range is
// undefined. NaN is tested first, as clamping would not remove it.
template <typename Integer>
Integer Truncate(double value, double limit) {
    return std::isnan(value) ? 0 : static_cast<Integer>(std::clamp(value, -limit, limit));
}

}  // namespace

std::string GoldFormat(double amount) {
    const long long whole = WholeXu(amount);
    std::string text = std::to_string(std::abs(whole));
    // Walks from the right so that an inserted dot does not shift the positions still to come:
    // "1234567" gets a dot at 4, then at 1. "123" starts at 0 and gets none.
    for (auto group = std::ssize(text) - 3; group > 0; group -= 3) text.insert(group, 1, '.');
    return whole < 0 ? "-" + text : text;
}

std::string GoldChangeFormat(double change) {
    return fmt::format("{}{}", change > 0 ? '+' : '-', GoldFormat(std::abs(change)));
}

long long WholeXu(double amount) {
    // This is 2 to the power 53, up to which a double holds each whole number exactly. It also
    // keeps std::abs in GoldFormat from overflowing.
    constexpr double kLargestExact = 1LL << std::numeric_limits<double>::digits;
    return Truncate<long long>(amount, kLargestExact);
}

int ToInt(double value) {
    return Truncate<int>(value, std::numeric_limits<int>::max());
}

std::string GetDisplayName(std::string_view displayName, std::string_view userName) {
    return std::string(displayName.empty() ? userName.substr(0, userName.find('@')) : displayName);
}

std::string s2(int number) {
    return fmt::format("{:02}", number);
}

std::string TimeFormat(std::string_view serverTime) {
    const auto pieces = SplitString(serverTime, ' ');
    if (pieces.size() < 3) return std::string(serverTime);
    const auto date = SplitString(pieces[0], '/');
    const auto time = SplitString(pieces[1], ':');
    if (date.size() != 3 || time.size() != 3) return std::string(serverTime);

    constexpr int kNoon = 12;
    const int hour = ParseInt(time[0]);
    std::string clock = pieces[1];
    if (pieces[2] == "PM") {
        // 12 PM stays 12, while 3 PM becomes 15. In the morning only 12 changes, to 0.
        clock = fmt::format("{}:{}:{}", hour < kNoon ? hour + kNoon : hour, s2(ParseInt(time[1])),
                            s2(ParseInt(time[2])));
    } else if (hour == kNoon) {
        clock = fmt::format("0:{}:{}", time[1], time[2]);
    }
    return fmt::format("{}/{}/{} {}", date[1], date[0], date[2], clock);
}

int GetVersionValue(std::string_view version) {
    // The sum is formed as a double and saturates through ToInt, so a long version cannot overflow
    // the int.
    int value = 0;
    for (const std::string& number : SplitString(version, '.'))
        value = ToInt(value * 100.0 + ParseInt(number));
    return value;
}

std::vector<std::string> SplitString(std::string_view text, char separator) {
    // Starting with one piece means that an empty text gives one empty piece, so the result is
    // never empty.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

int ParseInt(std::string_view text) {
    int number = 0;
    // On failure from_chars leaves the number untouched, so text without a number, or with one too
    // large for an int, gives 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool ContainsWord(std::string_view text, std::string_view upperCaseWord) {
    const auto upperCase = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return !std::ranges::search(text, upperCaseWord, {}, upperCase).empty();
}

int RandomNumber(int count) {
    // The engine has its default seed, so each run of the program draws from the same sequence.
    static std::minstd_rand engine;
    return count > 0 ? std::uniform_int_distribution(0, count - 1)(engine) : 0;
}

}  // namespace CCommon
