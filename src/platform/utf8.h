// Between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Each byte that is no part of a valid sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace platform
