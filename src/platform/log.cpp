#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace platform {

void LogLine(std::string_view line) {
    // Lines quote outside text, which must not steer the terminal or forge further lines.
    std::string text(line);
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' ' || c == '\x7f'; }, ' ');
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace platform
