/*
 * Shows the five columns, each with one card node and three blurred ones. Start sets the final
 * cards at once but keeps them hidden behind the falling blurs, so stopping a column is only a
 * change of visibility. Advance does both the moving and the stopping, and the caller decides how
 * many columns stand.
 */
#include "games/minipoker/reels.h"

#include <numeric>

#include <fmt/core.h>

#include "core/common/common.h"
#include "platform/scene/node.h"

using minipoker::kColumns;
using minipoker::kDeckSize;
using platform::Node;

namespace {

// Indexed by column, so this order decides which node gets which card of a spin.
constexpr std::array kCardNodes = {"FileNode_1_3", "FileNode_1_2", "FileNode_1", "FileNode_1_0",
                                   "FileNode_1_1"};
constexpr int kBlurredFaces = 13;

constexpr platform::Vec2 kFirstBlur{52.84F, 72.5F};
constexpr float kColumnPitch = 98;
constexpr float kRowPitch = 123;
constexpr float kFallSpeed = 1500;
// One row below the first blur: 72.5 - 123 = -50.5.
constexpr float kOutOfSight = kFirstBlur.y - kRowPitch;

void ShowFace(Node& node, int face) {
    const std::string name = std::to_string(face);
    for (const platform::NodePtr& child : node.Children()) child->SetVisible(child->Name() == name);
}

void ShowAnyBlur(Node& blur) {
    ShowFace(blur, 1 + CCommon::RandomNumber(kBlurredFaces));
}

void Fall(Node& blur, float dt) {
    blur.SetY(blur.Position().y - kFallSpeed * dt);
    if (blur.Position().y >= kOutOfSight) return;
    blur.SetY(blur.Position().y + 2 * kRowPitch);
    ShowAnyBlur(blur);
}

}  // namespace

void ShowCardMiniPoker(Node& node, int card) {
    ShowFace(node, card >= 0 && card < kDeckSize ? card + 1 : 1);
}

CGrMiniPokerReels::CGrMiniPokerReels(Node& panel) {
    const Node& window = panel.Get("Panel_Card");
    for (int index = 0; index < kColumns; ++index) {
        Column& column = columns_[index];
        column.card = &window.Get(kCardNodes[index]);
        for (int row = 0; row < std::ssize(column.blurs); ++row)
            column.blurs[row] = &window.Get(fmt::format("FileNode_0{}_{}", index, row));
    }
    Stop();
}

void CGrMiniPokerReels::ShowAnyCards() {
    std::array<int, kDeckSize> deck;
    std::iota(deck.begin(), deck.end(), 0);
    for (int index = 0; index < kColumns; ++index) {
        // A shuffle that ends after five places. Each step draws from the cards not yet dealt, at
        // index 4 from the last 48, so no card comes twice. It relies on RandomNumber(n) staying
        // below n.
        std::swap(deck[index], deck[index + CCommon::RandomNumber(kDeckSize - index)]);
        ShowCardMiniPoker(*columns_[index].card, deck[index]);
    }
}

void CGrMiniPokerReels::Start(const minipoker::Cards& cards) {
    for (int index = 0; index < kColumns; ++index) {
        ShowCardMiniPoker(*columns_[index].card, cards[index]);
        // Column 4 starts at x = 52.84 + 4 * 98 = 444.84, with its blurs at y = 72.5, 195.5 and
        // 318.5.
        platform::Vec2 position{kFirstBlur.x + kColumnPitch * static_cast<float>(index), kFirstBlur.y};
        for (Node* blur : columns_[index].blurs) {
            blur->SetPosition(position);
            ShowAnyBlur(*blur);
            position.y += kRowPitch;
        }
    }
    // With no time passed nothing moves; this only hides the cards and shows the blurs.
    Advance(0, 0);
}

void CGrMiniPokerReels::Advance(float dt, int stoppedColumns) {
    for (int index = 0; index < kColumns; ++index) {
        // With 2 stopped columns, 0 and 1 show their cards while 2 to 4 spin.
        const bool spins = index >= stoppedColumns;
        columns_[index].card->SetVisible(!spins);
        for (Node* blur : columns_[index].blurs) {
            blur->SetVisible(spins);
            if (spins) Fall(*blur, dt);
        }
    }
}
