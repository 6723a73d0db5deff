// A TrueType font at any size. Characters that it lacks are taken from a fallback.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/bitmap.h"

namespace platform {

class Typeface {
public:
    // Pixel sizes are rounded to this fraction of a pixel.
    static constexpr int kStepsPerPixel = 24;

    // `fallback` may be null, and must outlive this typeface.
    Typeface(const std::string& path, const Typeface* fallback);
    ~Typeface();

    // False when the file is no font. The typeface then draws with its fallback alone.
    bool IsLoaded() const;

    // These three are multiples of the font size.
    float Ascent() const;
    float LineHeight() const;
    float Width(std::u32string_view text) const;

    // Draws one line that starts at x and stands on the row `baseline`.
    void Draw(std::u32string_view text, float pixelSize, float x, int baseline, Coverage& target) const;

private:
    class Face;

    Face* FaceFor(char32_t character) const;
    template <typename Visit>
    void ForEachRun(std::u32string_view text, Visit visit) const;

    std::unique_ptr<Face> face_;
    const Typeface* fallback_;
};

}  // namespace platform
