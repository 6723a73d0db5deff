/*
 * Drives a reel by moving its cells downwards and lifting each one that leaves the bottom back to
 * the top. StartRun remembers the symbols, hops and only then starts spin_. OnFrame moves the
 * cells while it runs, and EndFinish puts the symbols in place when it ends.
 */
#include "games/slot/column.h"

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/services/sound.h"
#include "platform/scene/node.h"
#include "ui/widgets/add_scene.h"

using platform::Node;
using platform::Vec2;
namespace act = platform::act;

namespace {

constexpr float kCellHeight = 130;
constexpr float kLowestCellY = -260;
constexpr float kSpeed = 1500;
constexpr float kSpinSeconds = 1;
constexpr Vec2 kBounce{0, 30};
constexpr float kHalfBounceSeconds = .1f;

void ShowItemIndex(const Node& cell, int symbol) {
    for (int item = 0; item < slot::kSymbolCount; ++item) {
        cell.Get(fmt::format("Item_{}", item)).SetVisible(item == symbol);
    }
}

void ShowRandomItem(const Node& cell) {
    ShowItemIndex(cell, CCommon::RandomNumber(slot::kSymbolCount));
}

platform::Action Bounce(Vec2 to, Vec2 home) {
    return act::Sequence(act::MoveTo(kHalfBounceSeconds, to), act::MoveTo(kHalfBounceSeconds, home));
}

}  // namespace

CGrSlotColumn::CGrSlotColumn(Node& parent, Vec2 home)
    : root_(AddScene(parent, "NodeSlotColumn.csb", home)), home_(home) {
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i] = &root_.Get(fmt::format("FileNode_{}", i));
}

void CGrSlotColumn::Show() {
    for (const Node* cell : cells_) ShowRandomItem(*cell);
}

void CGrSlotColumn::StartRun(const slot::ReelSymbols& symbols) {
    // Also ends an earlier hop, whose last step would otherwise start the countdown.
    Halt();
    symbols_ = symbols;
    root_.Run(
        act::Sequence(Bounce(home_ + kBounce, home_), act::Call([this] { spin_.Start(kSpinSeconds); })));
    CSound::PlaySound("sound/Slot_Spin_Loop.wav");
}

void CGrSlotColumn::Halt() {
    spin_.Stop();
    root_.StopActions();
    root_.SetPosition(home_);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->SetY(kLowestCellY + kCellHeight * static_cast<float>(i));
    }
}

bool CGrSlotColumn::OnFrame(float dt) {
    if (spin_.RunsOut(dt)) {
        EndFinish();
        return true;
    }
    if (spin_.IsRunning()) MoveCells(kSpeed * dt);
    return false;
}

void CGrSlotColumn::MoveCells(float distance) {
    for (Node* cell : cells_) {
        float y = cell->Position().y - distance;
        // With five cells a lift is 5 * 130 = 650, so a cell at -270 goes to 380 and the spacing
        // holds. The loop covers a frame so long that one lift is not enough.
        if (y < kLowestCellY) ShowRandomItem(*cell);
        while (y < kLowestCellY) y += kCellHeight * static_cast<float>(cells_.size());
        cell->SetY(y);
    }
}

void CGrSlotColumn::EndFinish() {
    Halt();
    // Halt has put the cells back in index order. Row 0 is the top one: it goes to cell 3, row 2
    // goes to cell 1, and the outer cells keep their symbols.
    for (int row = 0; row < slot::kRowCount; ++row)
        ShowItemIndex(*cells_[slot::kRowCount - row], symbols_[row]);
    root_.Run(Bounce(home_ - kBounce, home_));
}
