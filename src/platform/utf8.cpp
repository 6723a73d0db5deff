/*
 * Converts between UTF-8 and code points. Decoding takes one sequence at a time off the front of
 * the text; a malformed one yields a replacement character and skips a single byte, so decoding
 * resumes at the very next byte. Both directions share one table of length limits.
 */
#include "platform/utf8.h"

#include <array>
#include <bit>

namespace platform {
namespace {

// The least code point that takes 1, 2, 3 and 4 bytes, and the first beyond them all.
constexpr std::array<char32_t, 5> kLeast{0, 0x80, 0x800, 0x10000, 0x110000};

struct Decoded {
    char32_t character = kReplacementCharacter;
    std::size_t length = 1;
};

Decoded DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {lead};
    if (length < 2 || length > 4 || length > text.size()) return {};
    // The mask keeps the lead's payload bits. For E2 82 AC the length is 3 and the mask 0x0F,
    // which gives 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return {};
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // The lower bound rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (surrogate || character < kLeast[length - 1] || character >= kLeast[length]) return {};
    return {character, length};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Decoded first = DecodeFirst(text);
        characters += first.character;
        text.remove_prefix(first.length);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        int more = 0;
        while (more < 3 && character >= kLeast[more + 1]) ++more;
        // The cast to char keeps the low byte: for three bytes, 0xFF80 >> 2 is 0x3FE0, which
        // leaves the lead marker 0xE0.
        const char32_t marker = more == 0 ? 0 : 0xFF80 >> more;
        bytes += static_cast<char>(marker | character >> 6 * more);
        while (more-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * more & 0x3F));
    }
    return bytes;
}

}  // namespace platform
