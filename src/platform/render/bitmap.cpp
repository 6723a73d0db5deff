/*
 * Decodes pictures, shrinks them and edits their pixels in main memory. Decoding and Shrink() meet
 * in ShrinkRows(), which asks for source rows one by one and so does not care whether they come
 * from a bitmap or are converted from an SDL surface on demand. Averaging and painting both go
 * through ColorSum, which weights colours by alpha and divides it out again at the end. Failed
 * decoding shows as an empty bitmap.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/render/sdl.h"

namespace platform {
namespace {

// Rounds to the nearest byte for values from 0 up; the cap keeps a sum that is slightly too large
// from wrapping round.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::min(value + 0.5F, 255.0F));
}

// A weighted sum of colours, in which each counts as much as it is opaque.
struct ColorSum {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    void Add(Color color, float weight) {
        const float alpha = weight * color.a;
        r += alpha * color.r;
        g += alpha * color.g;
        b += alpha * color.b;
        a += alpha;
    }
    void Add(const ColorSum& sum, float weight) {
        r += weight * sum.r;
        g += weight * sum.g;
        b += weight * sum.b;
        a += weight * sum.a;
    }
    // Dividing by the summed alpha undoes the weighting. Equal parts of opaque red and full
    // transparency give pure red at half alpha, not a darker red.
    Color ToColor() const {
        return a > 0 ? Color{ToByte(r / a), ToByte(g / a), ToByte(b / a), ToByte(a)} : kTransparent;
    }
};

// Calls visit(index, weight) for the source pixels that pixel `target` covers along one axis.
template <typename Visit>
void ForEachCovered(int target, int targetCount, int sourceCount, Visit visit) {
    // In units of 1 / targetCount source pixels, all the edges are whole numbers.
    const int begin = target * sourceCount;
    // A source pixel is targetCount units wide and a target pixel sourceCount. Shrinking 5 pixels
    // to 2, target 0 spans units 0 to 5 and takes sources 0, 1 and 2 with weights 0.4, 0.4 and
    // 0.2. The weights of one target add up to 1.
    const int end = begin + sourceCount;
    for (int index = begin / targetCount; index * targetCount < end; ++index) {
        const int overlap = std::min(end, (index + 1) * targetCount) - std::max(begin, index * targetCount);
        visit(index, static_cast<float>(overlap) / static_cast<float>(sourceCount));
    }
}

// `rowAt(y)` gives the pixels of a source row.
template <typename RowAt>
Bitmap ShrinkRows(RowAt rowAt, const PixelRect& part, PixelSize size) {
    Bitmap result(size, kTransparent);
    // At an unchanged size the pixels are copied as they are, which also keeps the colours of
    // fully transparent ones; averaging would clear those.
    if (size == PixelSize{part.width, part.height}) {
        for (int y = 0; y < size.height; ++y)
            std::copy_n(rowAt(part.y + y) + part.x, size.width, result.Row(y));
        return result;
    }
    // Rows are summed downwards into one entry for each source column, and these are then summed
    // across, so that no whole picture is held in between.
    std::vector<ColorSum> columns(part.width);
    for (int y = 0; y < size.height; ++y) {
        std::ranges::fill(columns, ColorSum());
        ForEachCovered(y, size.height, part.height, [&](int row, float weight) {
            // The pointer is used up before the next row is asked for, because rowAt may reuse its
            // buffer.
            const Color* pixel = rowAt(part.y + row) + part.x;
            for (ColorSum& column : columns) column.Add(*pixel++, weight);
        });
        for (int x = 0; x < size.width; ++x) {
            ColorSum sum;
            ForEachCovered(x, size.width, part.width,
                           [&](int column, float weight) { sum.Add(columns[column], weight); });
            result.Row(y)[x] = sum.ToColor();
        }
    }
    return result;
}

// Null when the bytes are no picture, or too large a one.
SdlPtr<SDL_Surface> DecodeSurface(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    SdlPtr<SDL_Surface> surface(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                                : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                                    : nullptr);
    // The surface has pixels of its own, so the stream can go as soon as decoding ends, whether it
    // succeeded or not.
    SDL_RWclose(stream);
    if (!surface || std::max(surface->w, surface->h) > kLargestBitmap) return nullptr;
    // Palettes and colour keys cannot be converted a row at a time.
    if (surface->format->palette || SDL_HasColorKey(surface.get())) {
        // The new surface is made before reset() frees the old one. If the conversion fails, the
        // result is null and counts as a failed decoding.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

// Converts a row at a time: a second copy of a large picture would cost more than decoding it did.
Bitmap ShrinkSurface(const SDL_Surface& surface, PixelSize size) {
    // One buffer serves all the rows, so each call of rowAt overwrites what the last one returned.
    std::vector<Color> row(surface.w);
    const auto rowAt = [&](int y) {
        // The pitch is in bytes and may include padding, so rows cannot be found from the width
        // alone.
        const auto* from = static_cast<const std::byte*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        SDL_ConvertPixels(surface.w, 1, surface.format->format, from, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                          row.data(), surface.w * static_cast<int>(sizeof(Color)));
        return row.data();
    };
    return ShrinkRows(rowAt, {0, 0, surface.w, surface.h}, size);
}

}  // namespace

Bitmap DecodeBitmap(std::string_view bytes) {
    const SdlPtr<SDL_Surface> surface = DecodeSurface(bytes);
    return surface ? ShrinkSurface(*surface, {surface->w, surface->h}) : Bitmap();
}

Bitmap DecodeShrunk(std::string_view bytes, PixelSize whole, PixelSize size) {
    const SdlPtr<SDL_Surface> surface = DecodeSurface(bytes);
    return surface && whole == PixelSize{surface->w, surface->h} ? ShrinkSurface(*surface, size) : Bitmap();
}

Bitmap Shrink(const Bitmap& source, const PixelRect& part, PixelSize size) {
    // The rows are read in place. The part must lie within the source, as nothing here checks it.
    return ShrinkRows([&](int y) { return source.Row(y); }, part, size);
}

Bitmap WithBorder(const Bitmap& source) {
    Bitmap result({source.Width() + 2, source.Height() + 2}, kTransparent);
    for (int y = 0; y < source.Height(); ++y)
        std::copy_n(source.Row(y), source.Width(), result.Row(y + 1) + 1);
    return result;
}

void KeepEllipse(Bitmap& bitmap, const Rect& bounds) {
    const Vec2 center = bounds.Center();
    const float radius = bounds.width / 2;
    // Stretching the vertical distance by this factor turns the ellipse into a circle of the given
    // radius. The bounds must have a height other than 0.
    const float squash = bounds.width / bounds.height;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Vec2 offset = Vec2{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F} - center;
            // Measured from pixel centres, this gives an edge one unit wide. With a radius of 5, a
            // distance of 4.5 keeps all the alpha, 5 keeps half and 5.5 none.
            const float inside = radius + 0.5F - std::hypot(offset.x, offset.y * squash);
            std::uint8_t& alpha = bitmap.Row(y)[x].a;
            alpha = ToByte(std::clamp(inside, 0.0F, 1.0F) * alpha);
        }
    }
}

void BleedColors(Bitmap& bitmap) {
    constexpr std::pair<int, int> kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            Color& pixel = bitmap.Row(y)[x];
            if (pixel.a != 0) continue;
            for (const auto& [dx, dy] : kNeighbours) {
                if (!bitmap.Contains(x + dx, y + dy)) continue;
                const Color neighbour = bitmap.Row(y + dy)[x + dx];
                // Alpha stays 0, so a pixel filled here is not taken for a source later in the
                // same pass, and colours spread by one pixel only. With several neighbours the
                // last in the list wins.
                if (neighbour.a != 0) pixel = {neighbour.r, neighbour.g, neighbour.b, 0};
            }
        }
    }
}

bool IsOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.Pixels(), [](Color pixel) { return pixel.a == kOpaque; });
}

void SwapRedAndBlue(Bitmap& bitmap) {
    // The rows lie one after another without gaps, so a single span from row 0 covers them all.
    for (Color& pixel : std::span(bitmap.Row(0), bitmap.Pixels().size())) std::swap(pixel.r, pixel.b);
}

Coverage Dilate(const Coverage& source, float radius) {
    Coverage result(source.GetSize(), 0);
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Offsets within the radius count fully, and the next pixel outwards fades. For a
            // radius of 1.5, the offset (1, 1) has full weight, (2, 0) half and (2, 2) none.
            const float inside = radius + 1 - static_cast<float>(std::hypot(dx, dy));
            const int weight = ToByte(std::clamp(inside, 0.0F, 1.0F) * kOpaque);
            if (weight == 0) continue;
            // These bounds keep y - dy inside the source: with dy = 2 and 10 rows, y runs from 2
            // to 9 and reads rows 0 to 7. The result is no larger than the source, so what spreads
            // past its edge is lost.
            for (int y = std::max(0, dy); y < source.Height() + std::min(0, dy); ++y) {
                const std::uint8_t* from = source.Row(y - dy);
                std::uint8_t* to = result.Row(y);
                for (int x = std::max(0, dx); x < source.Width() + std::min(0, dx); ++x) {
                    // The strongest contribution wins; adding them up would make overlapping soft
                    // edges too solid.
                    to[x] = std::max(to[x], static_cast<std::uint8_t>(from[x - dx] * weight / kOpaque));
                }
            }
        }
    }
    return result;
}

void Paint(Bitmap& bitmap, const Coverage& coverage, Color color, int dx, int dy) {
    for (int y = 0; y < coverage.Height(); ++y) {
        for (int x = 0; x < coverage.Width(); ++x) {
            if (coverage.Row(y)[x] == 0 || !bitmap.Contains(x + dx, y + dy)) continue;
            const float share = static_cast<float>(coverage.Row(y)[x]) / kOpaque;
            Color& pixel = bitmap.Row(y + dy)[x + dx];
            ColorSum sum;
            sum.Add(color, share);
            // The old pixel gets the share that the colour leaves over, so the colour has to be
            // added first. An opaque colour at half coverage mixes evenly with an opaque pixel,
            // but over a transparent one it stays pure at half alpha.
            sum.Add(pixel, 1 - sum.a / kOpaque);
            pixel = sum.ToColor();
        }
    }
}

}  // namespace platform
