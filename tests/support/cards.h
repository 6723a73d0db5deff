// Cards written the short way: "3s Tc Qd 2h" is the three of spades, the ten of clubs, and so on.
#pragma once

#include <ostream>
#include <string_view>

#include "rules/shared/card_list.h"

// A game's ranks from its value 1 upwards. A dot stands for a value that the game does not use.
inline constexpr std::string_view kTwoHighRanks = "3456789TJQKA2";  // Tiến Lên, Sâm and the card pictures
inline constexpr std::string_view kAceLowRanks = "A23456789TJQK";
inline constexpr std::string_view kSuitLetters = "scdh";

inline CCardSet Cards(std::string_view text, std::string_view ranks = kTwoHighRanks) {
    CCardSet cards;
    for (std::size_t at = 0; at + 1 < text.size(); at += 3) {
        cards.Add(
            {static_cast<int>(ranks.find(text[at])) + 1, static_cast<int>(kSuitLetters.find(text[at + 1]))});
    }
    return cards;
}

inline void PrintTo(const CCard& card, std::ostream* out) {
    *out << card.value << '/' << card.suit;
}
