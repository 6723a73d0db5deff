#pragma once

namespace platform {
class Node;
}

inline constexpr float kPopInSeconds = 0.3F;

// How every popup opens: with a chime, its panel fades in and grows from nothing to a little too large.
void PopIn(platform::Node& panel, float seconds = kPopInSeconds);
