#pragma once

#include <string>

// What a yes in the confirm popup does.
enum class ConfirmId {
    kLogOut = 1,
    kAcceptFriend = 4,
    kContinueBinh = 10,
    kJoinTable = 12,
    kRemoveFriend = 13,
    kBuyReward = 16,
    kOpenNewVersion = 17,
    kOpenFanPage = 18,
    kOpenEvent = 19,
    kPlaceTaiXiuBet = 20,
};

// The action that waits in the confirm popup, with the arguments that it needs.
struct ConfirmAction {
    ConfirmId id = ConfirmId::kLogOut;
    int userId = 0;  // the friend to accept, or the friend id of the one to remove
    int tableId = 0;
    int betSide = 0;
    double betAmount = 0;
    std::string text;  // a web address, or a reward's code
};
