// Mini Poker is a machine that deals five cards for a stake. The server deals, judges and pays; the client
// knows only what the hands are called. The members of the records are in wire order.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "games/shared/rows.h"

namespace minipoker {

inline constexpr int kColumns = 5;
inline constexpr int kDeckSize = 52;
inline constexpr int kListRows = 20;
inline constexpr int kCardListWidth = 50;

// What a spin costs at the levels 1, 2 and 3.
inline constexpr std::array kCosts = {500, 5'000, 50'000};
// A win of this many stakes can only be the jackpot.
inline constexpr double kJackpotStakes = 4000;

// Numbers from 0 to 51, left to right.
using Cards = std::array<int, kColumns>;

// Any other number is a hand that wins nothing.
enum class Hand {
    kNothing = 0,
    kHighPair = 3,  // jacks or better
    kTwoPairs,
    kThreeOfAKind,
    kStraight,
    kFlush,
    kFullHouse,
    kFourOfAKind,
    kStraightFlush,
};

// The hand's name.
std::string_view GetTypeMiniPokerWin(Hand hand);

struct Spin {
    static Spin Read(CPacket& packet);

    Hand hand = Hand::kNothing;
    int number = 0;
    Cards cards{};
    int userId = 0;
    double goldAfterStake = 0;
    double goldAfterWin = 0;
    double win = 0;
};

// A spin as the lists tell it.
struct Outcome {
    // The stake with the win on top, or nothing for a loss.
    double Paid() const { return win < 0 ? 0 : stake + win; }

    double stake = 0;
    double win = 0;
};

struct TopRow {
    static constexpr int kWireSize = kTimeWidth + 2 * kNameWidth + 2 * kDoubleSize + kIntSize;
    static TopRow Read(CPacket& packet);

    // The hand's name, or that it won the jackpot.
    std::string_view Title() const;

    std::string time;
    std::string userName;
    std::string displayName;
    Outcome outcome;
    Hand hand = Hand::kNothing;
};

struct HistoryRow {
    static constexpr int kWireSize = kTimeWidth + 2 * kDoubleSize + kCardListWidth;
    static HistoryRow Read(CPacket& packet);

    std::string time;
    Outcome outcome;
    std::string cards;  // numbers joined by commas
};

}  // namespace minipoker
