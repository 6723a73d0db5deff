// The built-in settings, and the small conversions of money, names, times and versions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace CCommon {

inline constexpr std::string_view PLATFORM = "Android";
inline constexpr std::string_view VERSION = "0.6";
inline constexpr std::string_view CURRENCY = "Xu";

// The whole Xu of an amount with a dot between groups of three digits: 1234567.8 gives "1.234.567".
std::string GoldFormat(double amount);
// A change of money with its sign: "+1.500" for a gain, "-1.500" for a loss.
std::string GoldChangeFormat(double change);
// Drops the fraction. Amounts too large to count exactly saturate, and NaN gives 0.
long long WholeXu(double amount);
// Drops the fraction. Saturates at the ends of the int range, and NaN gives 0.
int ToInt(double value);

// The display name, or else the user name up to its first "@".
std::string GetDisplayName(std::string_view displayName, std::string_view userName);
// Whether there is a picture to ask for. The HTTP client refuses what is no web address.
inline bool IsValidURL(std::string_view url) {
    return !url.empty();
}

// At least two digits: 5 gives "05".
std::string s2(int number);
// Turns the server's "7/25/2016 3:05:09 PM" into "25/7/2016 15:05:09". Any other shape stays as it is.
std::string TimeFormat(std::string_view serverTime);
// Makes versions comparable: "1.2.3" gives 10203.
int GetVersionValue(std::string_view version);

// Every piece between separators, empty ones included.
std::vector<std::string> SplitString(std::string_view text, char separator);
// The decimal number at the front of the text, or 0 when there is none.
int ParseInt(std::string_view text);
// Whether the text holds the word, ignoring the case of ASCII letters. The word is given in capitals.
bool ContainsWord(std::string_view text, std::string_view upperCaseWord);

// From 0 to count - 1, for small visual variations.
int RandomNumber(int count);

}  // namespace CCommon
