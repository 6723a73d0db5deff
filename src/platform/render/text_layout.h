// Breaks a text into lines, in points, and turns those lines into pixels at any scale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/scene/text_block.h"

namespace platform {

class Typeface;

struct TextLayout {
    struct Line {
        std::u32string text;
        float x = 0;
        float width = 0;
    };

    std::uint64_t id = 0;
    TextStyle style;  // its size is the one left after shrinking to fit
    std::vector<Line> lines;
    Size size;

    // The room around the box that accents, outline and shadow may take.
    float Margin() const;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Typeface& typeface);

// The text's box at `scale` pixels to the point, in the middle of a bitmap that has the margin all round.
Bitmap RasterizeText(const TextLayout& layout, const Typeface& typeface, float scale, Color color);

}  // namespace platform
