// What a game keeps for each chair of its table during a round, such as the hand.
#pragma once

#include <vector>

#include "core/state/game_logic.h"

template <typename Record>
class PerChair {
public:
    explicit PerChair(const CGameLogic& table) : records_(table.ChairCount()) {}

    Record& operator[](const CGameClient& player) { return records_[player.chair]; }
    const Record& operator[](const CGameClient& player) const { return records_[player.chair]; }

    void Reset() { records_.assign(records_.size(), Record()); }

private:
    std::vector<Record> records_;
};
