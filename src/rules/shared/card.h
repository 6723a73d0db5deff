// A playing card as the server sends it. Each game numbers the values in its own way.
#pragma once

#include <compare>

// The suits from the lowest to the highest.
inline constexpr int kSuitBich = 0;  // spades
inline constexpr int kSuitTep = 1;   // clubs
inline constexpr int kSuitRo = 2;    // diamonds
inline constexpr int kSuitCo = 3;    // hearts
inline constexpr int kSuitCount = 4;

struct CCard {
    // The value and the suit of a card that the local player may not see.
    static constexpr int kHidden = -1;

    bool IsHidden() const { return value == kHidden; }
    // By value, then by suit.
    auto operator<=>(const CCard&) const = default;

    int value = kHidden;
    int suit = kHidden;
};
