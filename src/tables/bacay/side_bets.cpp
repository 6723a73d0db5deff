#include "tables/bacay/side_bets.h"

#include <fmt/core.h>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "tables/bacay/bet_button.h"
#include "ui/widgets/fonts.h"

using platform::Label;
using platform::Vec2;

namespace {

constexpr Vec2 kPanelPos{378, 85};
// Of the multipliers. Rows go upwards.
constexpr Vec2 kFirstCellPos{323, 28};
constexpr Vec2 kCellStep{80, 29};
constexpr float kSignX = -60;
constexpr float kChipX = -40;
constexpr float kMultiplierWidth = 50;
constexpr float kFontSize = 18;

}  // namespace

struct CGrBaCaySideBets::Look {
    std::string sign;
    std::string_view chip;
    platform::Color color;
};

CGrBaCaySideBets::Column CGrBaCaySideBets::ColumnOf(bacay::SideBetKind kind) {
    return kind == bacay::SideBetKind::kContribution ? Column::kMyContributions : Column::kFrontiers;
}

CGrBaCaySideBets::CGrBaCaySideBets(platform::Node& parent) : root_(parent.Add()) {
    root_.SetName("SideBets");
    root_.Add<platform::Sprite>("res/bacay/table_show.png").SetPosition(kPanelPos);
    for (int index = 0; index < std::ssize(cells_); ++index) {
        platform::Node& node = root_.Add();
        node.SetName(fmt::format("SideBet{}", index));
        node.SetPosition(kFirstCellPos + Vec2{kCellStep.x * (index / kRows), kCellStep.y * (index % kRows)});

        Cell& cell = cells_[index];
        cell = {&node, &node.Add<Label>("", kBoldFont, kFontSize), &node.Add<platform::Sprite>(),
                &node.Add<Label>("", kBoldFont, kFontSize)};
        cell.sign->SetName("Sign");
        cell.sign->SetX(kSignX);
        cell.chip->SetName("Chip");
        cell.chip->SetX(kChipX);
        cell.multiplier->SetName("Multiplier");
        cell.multiplier->SetSize({kMultiplierWidth, 0});
    }
    Reset();
}

void CGrBaCaySideBets::Reset() {
    root_.SetVisible(false);
    for (const Cell& cell : cells_) cell.root->SetVisible(false);
}

void CGrBaCaySideBets::ShowBet(Column column, int row, int seat, int multiplier) {
    Show(column, row, seat, multiplier, {"", "small", platform::kWhite});
}

void CGrBaCaySideBets::ShowResult(Column column, int row, int seat, int multiplier, bool won) {
    Show(column, row, seat, multiplier,
         won ? Look{"+", "small_win", platform::kWhite} : Look{"-", "small_lost", platform::kBlack});
}

void CGrBaCaySideBets::Show(Column column, int row, int seat, int multiplier, const Look& look) {
    root_.SetVisible(true);
    if (row < 1 || row > kRows || seat < 1 || seat >= bacay::kSeatCount) return;
    const Cell& cell = cells_[static_cast<int>(column) * kRows + row - 1];
    cell.root->SetVisible(true);
    cell.sign->SetText(look.sign);
    cell.sign->SetColor(look.color);
    cell.chip->SetImage(bacay::GetSeatImage(seat, look.chip));
    cell.multiplier->SetText(fmt::format("x {}", multiplier));
    cell.multiplier->SetColor(look.color);
}
