// Chắn cards written as in "2s 2s 9v 5n 1s": the value, then s for Sách, v for Vạn or n for Văn. "1s" is Chi
// Chi.
#pragma once

#include <string>
#include <string_view>

#include "rules/chan/cards.h"

inline constexpr std::string_view kChanSuitLetters = "svn";

// The copies of a kind are numbered as they come, unless a third character gives the number.
inline CChanCardSet ChanCards(std::string_view names) {
    CChanCardSet cards;
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find(' '));
        const CCard kind{name[0] - '0', static_cast<int>(kChanSuitLetters.find(name[1]))};
        cards.Add({kind, name.size() > 2 ? name[2] - '0' : chan::CountKind(cards, kind)});
        names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
    return cards;
}

inline CChanCard ChanCard(std::string_view name) {
    return ChanCards(name)[0];
}

inline std::string ChanNames(const CChanCardSet& cards) {
    std::string names;
    for (const CChanCard& card : cards) {
        names += (names.empty() ? "" : " ") + std::to_string(card.value) + kChanSuitLetters[card.suit];
    }
    return names;
}
