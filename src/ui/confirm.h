#pragma once

#include <string>

// What a yes in the confirm popup does.
enum class ConfirmId {
    kLogOut = 1,
    kContinueBinh = 10,
    kJoinTable = 12,
    kOpenNewVersion = 17,
    kOpenFanPage = 18,
    kPlaceTaiXiuBet = 20,
};

// The action that waits in the confirm popup, with the arguments that it needs.
struct ConfirmAction {
    ConfirmId id = ConfirmId::kLogOut;
    int tableId = 0;
    std::string text;  // a web address
    int betSide = 0;
    double betAmount = 0;
};
