// Makes a small picture of one that came from a stranger.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// A PNG file of the given PNG or JPEG file, with each side shrunk to at most `side` pixels. Empty when it
// is no picture, or would cost too much to decode. Safe on any thread.
std::string MakeThumbnail(std::string_view file, int side);

}  // namespace platform
