// What the slot machine's reels show and what their lines pay. Only the server knows either.
#pragma once

#include "games/slot/spin.h"
#include "standin/random.h"

namespace standin {

// What a spin is made to show beside its ordinary symbols.
enum class SlotPrize {
    kNone,
    kFreeSpins,      // three stars
    kKeptFreeSpins,  // four stars
    kChests,         // three chests
    kJackpot,        // five jars on a line
};

// Three or more equal symbols from the left win a line. At least one line must be on.
CSlotResult SpinReels(Random& random, const slot::LineFlags& lines, double lineBet, SlotPrize prize);

}  // namespace standin
