// What the server answers to a spin. The client knows neither the shapes of the lines nor what they pay.
#pragma once

#include <array>
#include <vector>

class CPacket;

namespace slot {

inline constexpr int kReelCount = 5;
inline constexpr int kRowCount = 3;
inline constexpr int kLineCount = 20;
inline constexpr int kSymbolCount = 7;
inline constexpr int kNoSymbol = -1;

inline constexpr int kKindJackpot = 1;
inline constexpr int kChestPicks = 10;

// The double-or-nothing gamble.
inline constexpr int kGambleStop = -1;  // in place of card 1 or 2
inline constexpr int kLastDoubling = 3;
inline constexpr double kGambleFee = 0.05;  // of the stake

using LineFlags = std::array<bool, kLineCount>;
using ReelSymbols = std::array<int, kRowCount>;  // from the top down

}  // namespace slot

// One stop of the reels.
struct CSlotResult {
    slot::ReelSymbols SymbolsOfReel(int reel) const;

    std::vector<int> symbols;
    std::vector<int> winningLines;  // from 0
    bool isJackpot = false;
    double win = 0;  // without the chests
};

struct CSlotChests {
    std::vector<double> values;  // in the order in which they are found; 0 is a key
    double total = 0;
    int multiplier = 0;  // only shown
};

struct CSlotSpin {
    // The spin that was asked for, then the free spins that the server has already played for it.
    std::vector<CSlotResult> results;
    double totalWin = 0;  // with the chests
    double balance = 0;   // before the stake
    bool isFree = false;

    // These two come with the first result.
    int freeSpins = 0;
    CSlotChests chests;
};

namespace slot {

CSlotSpin ReadSpin(CPacket& packet);
// How many free spins are still to be asked for after this answer, of `before` and those that it awards.
int FreeSpinsLeft(int before, const CSlotSpin& spin);

}  // namespace slot
