// The stages and the moves that the two games of betting rounds, Liêng and Xì Tố, number alike.
#pragma once

namespace betting {

inline constexpr int kStageDealing = 2;
inline constexpr int kStageBetting = 7;
inline constexpr int kStageDealingMore = 10;  // Liêng's deal after a tie, and each further card of Xì Tố

}  // namespace betting

// Liêng has only check, call, fold and the plain raise. The server may send other numbers too.
enum class BetCode {
    kCheck = 0,
    kCall = 1,
    kFold = 2,
    kRaiseDouble = 3,
    kAllIn = 4,
    kRaise = 5,
    kRaiseQuarter = 6,
    kRaiseHalf = 7,
};
