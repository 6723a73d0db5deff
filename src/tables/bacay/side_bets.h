// The panel of the local player's side bets in Ba Cây: three columns of four rows, each with a chip in the
// colour of the other player's seat and the bet in table bets.
#pragma once

#include <array>

#include "rules/bacay/rules.h"

namespace platform {
class Label;
class Node;
class Sprite;
}  // namespace platform

class CGrBaCaySideBets {
public:
    enum class Column { kMyContributions, kContributionsToMe, kFrontiers };
    // For snapshots and results, which do not say who contributed to whom.
    static Column ColumnOf(bacay::SideBetKind kind);

    // It starts hidden.
    explicit CGrBaCaySideBets(platform::Node& parent);

    // Empties the panel and hides it.
    void Reset();
    // Both show the panel, and nothing more unless the row is from 1 to 4 and the seat another player's.
    void ShowBet(Column column, int row, int seat, int multiplier);
    void ShowResult(Column column, int row, int seat, int multiplier, bool won);

private:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 4;

    struct Cell {
        platform::Node* root = nullptr;
        platform::Label* sign = nullptr;
        platform::Sprite* chip = nullptr;
        platform::Label* multiplier = nullptr;
    };
    struct Look;

    void Show(Column column, int row, int seat, int multiplier, const Look& look);

    platform::Node& root_;
    std::array<Cell, kColumns * kRows> cells_;
};
