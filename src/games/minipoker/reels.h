// The five columns of Mini Poker. Each shows either its card, or blurred cards that fall past.
#pragma once

#include <array>

#include "games/minipoker/records.h"

namespace platform {
class Node;
}

// A card node has the children "1" to "52", and shows card n as child n + 1. Any other number shows the
// first.
void ShowCardMiniPoker(platform::Node& node, int card);

class CGrMiniPokerReels {
public:
    explicit CGrMiniPokerReels(platform::Node& panel);

    // Five different cards at random.
    void ShowAnyCards();
    // Sets every column spinning. They will stop on these cards.
    void Start(const minipoker::Cards& cards);
    // Moves the columns on, except for so many at the left, which stand.
    void Advance(float dt, int stoppedColumns);
    void Stop() { Advance(0, minipoker::kColumns); }

private:
    struct Column {
        platform::Node* card = nullptr;
        std::array<platform::Node*, 3> blurs{};
    };

    std::array<Column, minipoker::kColumns> columns_;
};
