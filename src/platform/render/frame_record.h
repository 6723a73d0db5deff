// Remembers what a frame showed, and finds where the next one differs. Nodes may move without changing it, as
// an empty or clipped-away text does.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"

namespace platform {

class FrameRecord {
public:
    // Takes the list as the latest frame, and tells whether it differs from the one before.
    bool Update(const DrawList& list);
    // Where the latest frame may differ from the one before, in world space: what each command that came,
    // went or changed reached in either. Outside it both frames draw the same commands in the same order.
    std::span<const Rect> Damage() const { return damage_; }

private:
    // A command by value: its picture or text may be gone by the next frame, and another be at that address.
    struct Mark {
        std::size_t shape = 0;
        std::uint64_t content = 0;
        Rect middle;
        float turns = 0;
        Rect box;
        Color color;
        Vec2 xAxis;
        Vec2 yAxis;
        Vec2 origin;
        float opacity = 0;
        Rect clip;
        Circle roundClip;
        Rect reach;

        bool operator==(const Mark&) const = default;
    };

    static Mark MarkOf(const DrawCommand& command);
    void FindDamage();

    std::vector<Mark> latest_;
    std::vector<Mark> before_;
    std::vector<Rect> damage_;
};

}  // namespace platform
