// What the client checks of a changed profile before it troubles the server, and what the profile screen
// works out for itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/game_id.h"

inline constexpr int kEmailFieldWidth = 200;
inline constexpr int kPhoneFieldWidth = 20;

// The message for the first rule that the input breaks, or nothing when it may be sent.
using InputFault = std::optional<std::string_view>;

struct Birthday {
    bool operator==(const Birthday&) const = default;

    int day = 0;
    int month = 0;
    int year = 0;
};

InputFault FindNameFault(std::string_view name, std::string_view current);
InputFault FindPasswordFault(std::string_view password);
InputFault FindPhoneFault(std::string_view phone, std::string_view current);
InputFault FindEmailFault(std::string_view email, std::string_view current);
InputFault FindBirthdayFault(std::string_view day, std::string_view month, std::string_view year,
                             Birthday current);

// The player's results in one game, worded as the server sent them.
struct Achievement {
    GameId game;
    std::string wins;
    std::string losses;
    std::string quits;
};

// Reads "3,12,0,4|12,5,3,1", and passes over records that lack a field.
std::vector<Achievement> ParseAchievements(std::string_view results);

// How far the experience has come through its level, in points of the bar. The last level shows a full bar.
int LevelBarWidth(int exp);
