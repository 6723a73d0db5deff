// Nặn bài, the squeeze: a player uncovers a card slowly, by dragging another off it.
#pragma once

#include <cmath>

#include "platform/scene/geometry.h"

// A card that is dropped in this box still covers the others. It counts from the table's centre, in whole
// points, and includes its bounds.
struct SqueezeBox {
    bool Contains(platform::Vec2 card) const {
        const float x = std::trunc(card.x);
        const float y = std::trunc(card.y);
        return x >= left && x <= right && y >= bottom && y <= top;
    }

    float left = -145;
    float right = 73;
    float bottom = 0;
    float top = 0;
};
