// What the games can pin on a seat.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/scene/geometry.h"

// Badges that stay until they are hidden. A later one is drawn over an earlier one.
enum class SeatMark {
    kCover,     // greys out a player who has folded
    kRegister,  // Sâm: has declared
    kDone,      // has arranged or opened his cards
    kWrong,     // Mậu Binh: lủng, a wrong arrangement
    kMuaBai,    // Liêng: has bought back in

    // The faces of a result.
    kWin,
    kLose,
    kDraw,

    // Chắn.
    kTreoTranh,  // barred from winning by a foul
    kBoU,        // has passed up a win
    kBao,        // has fouled, and pays
    kU,          // has won; in Phỏm too

    // Phỏm: no meld laid, then the places from first to last.
    kMom,
    kNhat,
    kNhi,
    kBa,
    kBet,

    // These two outlast a round.
    kCrown,  // Xóc Đĩa's banker
    kHome,   // the host
};
inline constexpr std::size_t kSeatMarkCount = static_cast<std::size_t>(SeatMark::kHome) + 1;

// A player's latest move in a round of betting.
enum class SeatAction {
    kXiToCheck,
    kXiToCall,
    kXiToFold,
    kXiToRaiseDouble,
    kXiToAllIn,
    kXiToRaise,
    kXiToRaiseQuarter,
    kXiToRaiseHalf,

    kLiengCheck,
    kLiengCall,
    kLiengFold,
    kLiengRaise,
    kLiengAllIn,
};
inline constexpr std::size_t kSeatActionCount = static_cast<std::size_t>(SeatAction::kLiengAllIn) + 1;

struct SeatMarkLook {
    std::string_view image;
    float scale = 1;
    bool clipped = false;          // to the circle of the avatar
    platform::Vec2 position = {};  // from the avatar's centre
};

SeatMarkLook LookOf(SeatMark mark);
std::string_view ImageOf(SeatAction action);
