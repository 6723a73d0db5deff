/*
 * Builds the result of one spin: the cells are filled with ordinary symbols, the prize is planted
 * over them, and only then are the lines paid, so planted symbols can win as well. Jars, stars and
 * chests get onto the reels through planting alone. Without a prize each of them appears at most
 * twice as a tease, too few for a line.
 */
#include "standin/slot_reels.h"

#include <string_view>

namespace standin {
namespace {

using namespace slot;

enum Symbol { kJar, kStar, kChest, kFirstOrdinary };

// A line's row on each reel, from the top. The pictures in assets/art/games/slot/lines.py draw the same
// shapes.
constexpr std::array<std::string_view, kLineCount> kShapes{
    "11111", "00000", "22222", "01210", "21012", "00100", "22122", "12221", "10001", "01110",
    "21112", "11011", "11211", "01010", "21212", "10101", "12121", "00122", "22100", "02020"};

// In line bets, by the length of the run.
constexpr std::array<int, kReelCount + 1> kPayouts{0, 0, 0, 8, 40, 150};

int& Cell(CSlotResult& result, int reel, int row) {
    return result.symbols[reel * kRowCount + row];
}

int& OnLine(CSlotResult& result, int line, int reel) {
    return Cell(result, reel, kShapes[line][reel] - '0');
}

// Shuffling the reels first puts each copy on a reel of its own, so count must not exceed five.
void Scatter(CSlotResult& result, Random& random, Symbol symbol, int count) {
    std::array reels{0, 1, 2, 3, 4};
    random.Shuffle(reels);
    for (int i = 0; i < count; ++i) Cell(result, reels[i], random.Between(0, kRowCount - 1)) = symbol;
}

void Plant(CSlotResult& result, Random& random, SlotPrize prize, int firstLine) {
    switch (prize) {
        case SlotPrize::kFreeSpins: return Scatter(result, random, kStar, 3);
        case SlotPrize::kKeptFreeSpins: return Scatter(result, random, kStar, 4);
        case SlotPrize::kChests: return Scatter(result, random, kChest, 3);
        case SlotPrize::kJackpot:
            // The jars go on the first line that is on, since a line that is off pays nothing.
            for (int reel = 0; reel < kReelCount; ++reel) OnLine(result, firstLine, reel) = kJar;
            result.isJackpot = true;
            return;
        case SlotPrize::kNone:
            for (const Symbol tease : {kJar, kStar, kChest})
                Scatter(result, random, tease, random.Between(0, 2));
    }
}

}  // namespace

CSlotResult SpinReels(Random& random, const LineFlags& lines, double lineBet, SlotPrize prize) {
    CSlotResult result{.symbols = std::vector<int>(kReelCount * kRowCount)};
    for (int& symbol : result.symbols) symbol = random.Between(kFirstOrdinary, kSymbolCount - 1);
    Plant(result, random, prize, static_cast<int>(std::ranges::find(lines, true) - lines.begin()));

    for (int line = 0; line < kLineCount; ++line) {
        int run = 1;
        while (run < kReelCount && OnLine(result, line, run) == OnLine(result, line, 0)) ++run;
        // The run starts at the left edge and must be unbroken: four equal symbols at a line bet
        // of 100 pay 40 * 100 = 4,000, two pay nothing.
        if (!lines[line] || kPayouts[run] == 0) continue;
        result.winningLines.push_back(line);
        result.win += kPayouts[run] * lineBet;
    }
    return result;
}

}  // namespace standin
