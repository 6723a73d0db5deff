// Pixels in main memory, and what is done to them before they become a texture. Rows run from the top.
#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/geometry.h"

namespace platform {

// The longest side of a picture or a texture.
inline constexpr int kLargestBitmap = 8192;

struct PixelSize {
    int width = 0;
    int height = 0;

    auto operator<=>(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A grid of pixels: colours that are not premultiplied, or plain coverage.
template <typename Pixel>
class Grid {
public:
    Grid() = default;
    Grid(PixelSize size, Pixel fill)
        : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height, fill) {}

    int Width() const { return size_.width; }
    int Height() const { return size_.height; }
    PixelSize GetSize() const { return size_; }
    bool IsEmpty() const { return pixels_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && x < Width() && y >= 0 && y < Height(); }

    Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * Width(); }
    const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * Width(); }
    std::span<const Pixel> Pixels() const { return pixels_; }

private:
    PixelSize size_;
    std::vector<Pixel> pixels_;
};

using Bitmap = Grid<Color>;
using Coverage = Grid<std::uint8_t>;

inline constexpr Color kTransparent{0, 0, 0, 0};

// The contents of a PNG or JPEG file. Empty when they are neither, or too large.
Bitmap DecodeBitmap(std::string_view bytes);
// The same, shrunk to `size` on the way. Empty too when the file's own size is not `whole`.
Bitmap DecodeShrunk(std::string_view bytes, PixelSize whole, PixelSize size);

// A part of `source` at a size no larger. Each pixel is the mean of the area that it covers, weighted by
// alpha.
Bitmap Shrink(const Bitmap& source, const PixelRect& part, PixelSize size);
// A copy with one transparent pixel all round, which gives a turned picture smooth edges.
Bitmap WithBorder(const Bitmap& source);
// Clears what lies outside the ellipse that fills `bounds`, in pixels.
void KeepEllipse(Bitmap& bitmap, const Rect& bounds);
// Gives transparent pixels the colour of a neighbour, so that filtering draws no dark fringe.
void BleedColors(Bitmap& bitmap);
bool IsOpaque(const Bitmap& bitmap);
void SwapRedAndBlue(Bitmap& bitmap);

// The coverage spread by `radius` pixels in every direction.
Coverage Dilate(const Coverage& source, float radius);
// Lays `color` over the bitmap wherever the coverage, moved right by dx and down by dy, has it.
void Paint(Bitmap& bitmap, const Coverage& coverage, Color color, int dx = 0, int dy = 0);

}  // namespace platform
