/*
 * Turns UTF-8 text into placed lines, and those into a bitmap. LayOutText splits the text at
 * newlines, settles the font size and only then wraps, because the room on a line depends on that
 * size. RasterizeText works from the finished layout, with scale turning its units into pixels.
 * Typeface widths are per unit of font size, so they are multiplied by the size wherever a real
 * length is needed.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/picture_source.h"
#include "platform/render/typeface.h"
#include "platform/utf8.h"

namespace platform {
namespace {

constexpr float kAccentRoom = 0.2F;  // of the font size
// A text that was measured or shrunk to exactly the wrap width must not wrap by a rounding error.
constexpr float kWrapTolerance = 0.01F;

// Always gives at least one paragraph, and an empty one for each blank line. Other control
// characters are dropped, so "\r\n" breaks like "\n".
std::vector<std::u32string> Paragraphs(std::string_view text) {
    std::vector<std::u32string> paragraphs(1);
    for (const char32_t character : DecodeUtf8(text)) {
        if (character == U'\n') {
            paragraphs.emplace_back();
        } else if (character == U'\t') {
            paragraphs.back() += U' ';
        } else if (character >= U' ') {
            paragraphs.back() += character;
        }
    }
    return paragraphs;
}

// How many characters go on the next line: whole words, or of a word too long for any line what fits.
std::size_t NextLineLength(std::u32string_view text, float room, const Typeface& typeface) {
    const auto fits = [&](std::size_t length) { return typeface.Width(text.substr(0, length)) <= room; };
    // Doubling first keeps the cost to the length of the line, however long the text is.
    std::size_t fitting = 1;
    std::size_t tooLong = 32;
    // If 50 of 100 characters fit, 32 fits and 64 does not, and the halving below then closes in
    // on 50.
    for (; fits(tooLong); tooLong *= 2) {
        if (tooLong >= text.size()) return text.size();
        fitting = tooLong;
    }
    while (tooLong - fitting > 1) {
        const std::size_t middle = (fitting + tooLong) / 2;
        (fits(middle) ? fitting : tooLong) = middle;
    }
    // The search starts at the first character that did not fit, so a word ending exactly at the
    // limit stays whole: in "hello world" with 5 fitting, the blank at 5 is found. A blank at 0
    // would give an empty line.
    const std::size_t blank = text.rfind(U' ', fitting);
    return blank == std::u32string_view::npos || blank == 0 ? fitting : blank;
}

void AddLines(std::u32string_view paragraph, const Typeface& typeface, TextLayout& layout) {
    const TextStyle& style = layout.style;
    const float room = (style.wrapWidth + kWrapTolerance) / style.size;
    // The body runs once even for an empty paragraph, which thus keeps its line height.
    do {
        const std::u32string_view line =
            style.wrapWidth > 0 ? paragraph.substr(0, NextLineLength(paragraph, room, typeface)) : paragraph;
        layout.lines.push_back({.text = std::u32string(line), .width = typeface.Width(line) * style.size});
        // Blanks at the break are dropped, so the next line starts with a word; when nothing else
        // follows, the clamp ends the loop.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', line.size()), paragraph.size()));
    } while (!paragraph.empty());
}

float SizeThatFits(const std::vector<std::u32string>& paragraphs, const TextStyle& style,
                   const Typeface& typeface) {
    float size = style.size;
    for (const std::u32string& paragraph : paragraphs) {
        const float width = typeface.Width(paragraph);
        // At size 20, a width of 15 takes 300; a maximum of 200 brings the size down to 13.3.
        // Later paragraphs are tested at the reduced size, so the result fits them all.
        if (width * size > style.maxWidth) size = style.maxWidth / width;
    }
    return size;
}

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

float TextLayout::Margin() const {
    return style.size * kAccentRoom + style.outlineWidth + style.shadowOffset.Length();
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Typeface& typeface) {
    TextLayout layout{NewContentId(), style};
    // Written this way round, the test also turns away NaN. The layout then has no lines.
    if (!(style.size > 0)) return layout;
    const std::vector<std::u32string> paragraphs = Paragraphs(text);
    if (style.maxWidth > 0) layout.style.size = SizeThatFits(paragraphs, style, typeface);
    layout.style.outlineWidth = std::clamp(style.outlineWidth, 0.0F, layout.style.size);
    for (const std::u32string& paragraph : paragraphs) AddLines(paragraph, typeface, layout);

    // There is always a line to find here, since each paragraph adds at least one.
    const float widest = std::ranges::max_element(layout.lines, {}, &TextLayout::Line::width)->width;
    layout.size = {style.wrapWidth > 0 ? style.wrapWidth : widest,
                   static_cast<float>(layout.lines.size()) * typeface.LineHeight() * layout.style.size};
    const float share = style.align == Align::Left ? 0 : style.align == Align::Center ? 0.5F : 1;
    // In a box 200 wide, a line of 120 starts at 0, 40 or 80.
    for (TextLayout::Line& line : layout.lines) line.x = (layout.size.width - line.width) * share;
    return layout;
}

Bitmap RasterizeText(const TextLayout& layout, const Typeface& typeface, float scale, Color color) {
    const TextStyle& style = layout.style;
    const float pixelSize = style.size * scale;
    const int margin = Round(layout.Margin() * scale) + 1;
    const PixelSize size{Round(layout.size.width * scale) + 2 * margin,
                         Round(layout.size.height * scale) + 2 * margin};

    Coverage glyphs(size, 0);
    // The baseline stays fractional and is rounded per line, so rounding errors do not add up down
    // the text.
    float baseline = typeface.Ascent() * pixelSize;
    for (const TextLayout::Line& line : layout.lines) {
        typeface.Draw(line.text, pixelSize, static_cast<float>(margin) + line.x * scale,
                      margin + Round(baseline), glyphs);
        baseline += typeface.LineHeight() * pixelSize;
    }

    const bool outlined = style.outlineWidth > 0;
    const Coverage outline = outlined ? Dilate(glyphs, style.outlineWidth * scale) : Coverage();
    Bitmap bitmap(size, kTransparent);
    if (style.shadowOffset != Vec2()) {
        const Vec2 offset = style.shadowOffset * scale;
        // The offset's y points up while bitmap rows run down, hence the minus. The shadow is
        // painted first, so that outline and glyphs cover it.
        Paint(bitmap, outlined ? outline : glyphs, style.shadowColor, Round(offset.x), -Round(offset.y));
    }
    Paint(bitmap, outline, style.outlineColor);
    Paint(bitmap, glyphs, color);
    return bitmap;
}

}  // namespace platform
