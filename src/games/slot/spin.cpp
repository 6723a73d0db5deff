/*
 * Reads the answer to a spin in wire order and prepares it for playback. ReadSpin fills the
 * results and then takes the chests' total out of the first win, so that the two can be credited
 * separately; totalWin is summed before that and still includes both. SymbolsOfReel later cuts a
 * result's flat list into columns.
 */
#include "games/slot/spin.h"

#include <algorithm>

#include "core/net/packet.h"
#include "games/shared/rows.h"

slot::ReelSymbols CSlotResult::SymbolsOfReel(int reel) const {
    slot::ReelSymbols column;
    for (int row = 0; row < slot::kRowCount; ++row) {
        // The list runs reel by reel, so reel 2, row 1 is at 2 * 3 + 1 = 7.
        const int index = reel * slot::kRowCount + row;
        column[row] = index < std::ssize(symbols) ? symbols[index] : slot::kNoSymbol;
    }
    return column;
}

namespace slot {
namespace {

constexpr int kSmallestResultSize = 3 * kIntSize + kDoubleSize;

CSlotChests ReadChests(CPacket& packet) {
    CSlotChests chests{.multiplier = packet.ReadInt()};
    chests.values.resize(packet.ReadCount(kDoubleSize));
    for (double& value : chests.values) {
        value = packet.ReadDouble();
        chests.total += value;
    }
    return chests;
}

}  // namespace

CSlotSpin ReadSpin(CPacket& packet) {
    CSlotSpin spin;
    spin.results.resize(packet.ReadCount(kSmallestResultSize));
    for (CSlotResult& result : spin.results) {
        result = {ReadInts(packet), ReadInts(packet), packet.ReadInt() == kKindJackpot, packet.ReadDouble()};
        spin.totalWin += result.win;
    }
    spin.balance = packet.ReadDouble();
    packet.Skip(kDoubleSize);  // a second amount
    spin.isFree = packet.ReadFlag();
    spin.freeSpins = std::max(packet.ReadInt(), 0);
    spin.chests = ReadChests(packet);
    // The server counts the chests into the first win.
    if (!spin.results.empty()) spin.results.front().win -= spin.chests.total;
    return spin;
}

// An award of 10 answered with 11 results leaves 10 - 10 = 0; a lone free spin that awards nothing
// takes 5 down to 4.
int FreeSpinsLeft(int before, const CSlotSpin& spin) {
    const int played = std::max(static_cast<int>(spin.results.size()), 1);
    return std::max({spin.freeSpins - (played - 1), spin.isFree ? before - played : 0, 0});
}

}  // namespace slot
