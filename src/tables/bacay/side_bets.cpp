/*
 * Draws the local player's side bets in a fixed grid of cells that are created once and then only
 * shown, hidden or refilled. ShowBet and ShowResult differ just in the look they pass to Show,
 * which finds the cell and writes its sign, chip and multiplier. Calling ShowResult with the
 * column and row of an earlier bet overwrites that bet in place. Reset hides every cell again.
 */
#include "tables/bacay/side_bets.h"

#include <fmt/core.h>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "tables/bacay/bet_button.h"
#include "ui/widgets/add_at.h"
#include "ui/widgets/fonts.h"

using platform::Label;
using platform::Vec2;

namespace {

constexpr Vec2 kPanelPos{378, 85};
// Of the multipliers. Rows go upwards.
constexpr Vec2 kFirstCellPos{323, 28};
constexpr Vec2 kCellStep{80, 29};
constexpr Vec2 kSignOffset{-60, 0};
constexpr Vec2 kChipOffset{-40, 0};
constexpr float kMultiplierWidth = 50;
constexpr float kFontSize = 18;

}  // namespace

// What sets a plain bet, a win and a loss apart. The chip is the shape part of a seat image name,
// not a whole path.
struct CGrBaCaySideBets::Look {
    std::string sign;
    std::string_view chip;
    platform::Color color;
};

// A contribution goes to the local player's own column whichever way it went, so
// kContributionsToMe is never returned here.
CGrBaCaySideBets::Column CGrBaCaySideBets::ColumnOf(bacay::SideBetKind kind) {
    return kind == bacay::SideBetKind::kContribution ? Column::kMyContributions : Column::kFrontiers;
}

CGrBaCaySideBets::CGrBaCaySideBets(platform::Node& parent) : root_(AddAt(parent, "SideBets", {})) {
    AddAt<platform::Sprite>(root_, "Background", kPanelPos, "res/bacay/table_show.png");
    for (int index = 0; index < std::ssize(cells_); ++index) {
        const int column = index / kRows;
        // Cells are numbered column by column. Index 5 is column 1, second row, which puts it at
        // 323 + 80 = 403 across and 28 + 29 = 57 up.
        const Vec2 position = kFirstCellPos + Vec2{kCellStep.x * column, kCellStep.y * (index % kRows)};
        Cell& cell = cells_[index];
        cell.root = &AddAt(root_, fmt::format("SideBet{}", index), position);
        cell.sign = &AddAt<Label>(*cell.root, "Sign", kSignOffset, "", kBoldFont, kFontSize);
        cell.chip = &AddAt<platform::Sprite>(*cell.root, "Chip", kChipOffset);
        cell.multiplier = &AddAt<Label>(*cell.root, "Multiplier", {}, "", kBoldFont, kFontSize);
        cell.multiplier->SetSize({kMultiplierWidth, 0});
    }
    // This has to come after the loop, as it uses the root pointer of every cell.
    Reset();
}

void CGrBaCaySideBets::Reset() {
    root_.SetVisible(false);
    for (const Cell& cell : cells_) cell.root->SetVisible(false);
}

void CGrBaCaySideBets::ShowBet(Column column, int row, int seat, int multiplier) {
    // The empty sign also wipes a plus or minus left in the cell by an earlier result.
    Show(column, row, seat, multiplier, {"", "small", platform::kWhite});
}

void CGrBaCaySideBets::ShowResult(Column column, int row, int seat, int multiplier, bool won) {
    Show(column, row, seat, multiplier,
         won ? Look{"+", "small_win", platform::kWhite} : Look{"-", "small_lost", platform::kBlack});
}

void CGrBaCaySideBets::Show(Column column, int row, int seat, int multiplier, const Look& look) {
    root_.SetVisible(true);
    // Rows count from 1, and seat 0 is the local player, who makes no side bet with himself.
    if (row < 1 || row > kRows || seat < 1 || seat >= bacay::kSeatCount) return;
    // Column kFrontiers with row 3 gives 2 * 4 + 3 - 1 = 10. The constructor lays the cells out by
    // the same rule, so the two must change together.
    const Cell& cell = cells_[static_cast<int>(column) * kRows + row - 1];
    cell.root->SetVisible(true);
    cell.sign->SetText(look.sign);
    cell.sign->SetColor(look.color);
    cell.chip->SetImage(bacay::GetSeatImage(seat, look.chip));
    cell.multiplier->SetText(fmt::format("x {}", multiplier));
    cell.multiplier->SetColor(look.color);
}
