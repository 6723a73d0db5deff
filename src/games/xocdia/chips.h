// The phỉnh (chips) on a Xóc Đĩa table. They only picture the stakes: a chip is on a door while it lies in
// that door's area, and its tag is the seat of its owner. Each move tells whether it moved any chip.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "games/xocdia/doors.h"
#include "platform/scene/geometry.h"

namespace platform {
class Node;
}

class CGrXocDiaChips {
public:
    CGrXocDiaChips(platform::Node& panel, std::span<const platform::Vec2> seats);

    void Clear();

    // `value` is one of xocdia::kChipValues.
    void Bet(int seat, int value, xocdia::Door door);
    bool Double(int seat);
    bool Cancel(int seat);
    // The seat's chips stay in play and go home to the seat, but whoever sits there now cannot move them.
    void Disown(int seat);

    bool Refund(xocdia::Door door);
    bool Collect(xocdia::Door door, platform::Vec2 collector);
    // Lays a twin beside each chip, whatever the door pays.
    bool Pay(xocdia::Door door, platform::Vec2 payer);
    bool SendAllHome();

private:
    using Chips = std::vector<platform::Node*>;

    // The chips in play, all or only those on the door.
    Chips InPlay(std::optional<xocdia::Door> door = {}) const;
    Chips OfSeat(int seat) const;
    platform::Node& Throw(const platform::Node& model, platform::Vec2 from, xocdia::Door door, float seconds);
    bool SendHome(const Chips& chips, float seconds);
    bool IsCrowded(std::size_t limit) const;

    platform::Node& panel_;
    platform::Node& layer_;
    std::span<const platform::Vec2> seats_;
};
