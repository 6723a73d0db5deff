// Makes a small picture of one that came from a stranger.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// A square PNG file of the middle of the given PNG or JPEG file, shrunk to at most `side` pixels a side.
// Empty when it is no picture, or would cost too much to decode. Safe on any thread.
std::string MakeThumbnail(std::string_view file, int side);

}  // namespace platform
