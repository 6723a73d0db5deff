#include "platform/render/typeface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL_ttf.h>

#include "platform/render/sdl.h"
#include "platform/services/files.h"
#include "platform/utf8.h"

namespace platform {
namespace {

// Text is measured once at a large size, so that its layout is the same in a window of any size.
constexpr int kMeasuringSize = 256;
// Sizes are whole points, so a low resolution gives fine steps: a point is 1/72 of this many pixels.
constexpr int kDrawingDpi = 72 / Typeface::kStepsPerPixel;

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// Keeps the font library open. It counts its users itself.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

// The file must outlive the font.
FontPtr OpenFont(std::string_view file, int hinting) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    FontPtr font(stream ? TTF_OpenFontRW(stream, /*freesrc=*/1, kMeasuringSize) : nullptr, TTF_CloseFont);
    if (font) TTF_SetFontHinting(font.get(), hinting);
    return font;
}

float PerSize(int measured) {
    return static_cast<float>(measured) / kMeasuringSize;
}

void AddAlpha(const SDL_Surface& surface, int left, int top, Coverage& target) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch / 4;
        for (int x = 0; x < surface.w; ++x) {
            if (!target.Contains(left + x, top + y)) continue;
            std::uint8_t& pixel = target.Row(top + y)[left + x];
            pixel = std::max(pixel, static_cast<std::uint8_t>(row[x] >> surface.format->Ashift));
        }
    }
}

}  // namespace

// One font file.
class Typeface::Face {
public:
    explicit Face(const std::string& path)
        : file_(ReadFile(path).value_or("")),
          measuring_(OpenFont(file_, TTF_HINTING_NONE)),
          drawing_(OpenFont(file_, TTF_HINTING_LIGHT_SUBPIXEL)) {}

    bool IsLoaded() const { return measuring_ && drawing_; }
    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measuring_.get(), character) != 0; }
    float Ascent() const { return PerSize(TTF_FontAscent(measuring_.get())); }
    float LineHeight() const { return PerSize(TTF_FontHeight(measuring_.get())); }

    float Width(std::u32string_view text) const {
        int width = 0;
        TTF_SizeUTF8(measuring_.get(), EncodeUtf8(text).c_str(), &width, nullptr);
        return PerSize(width);
    }

    void Draw(std::u32string_view text, float pixelSize, int x, int baseline, Coverage& target) {
        const int steps = static_cast<int>(std::lround(pixelSize * kStepsPerPixel));
        if (std::exchange(drawingSteps_, steps) != steps) {
            TTF_SetFontSizeDPI(drawing_.get(), steps, kDrawingDpi, kDrawingDpi);
        }
        const SdlPtr<SDL_Surface> surface(
            TTF_RenderUTF8_Blended(drawing_.get(), EncodeUtf8(text).c_str(), {255, 255, 255, 255}));
        if (surface) AddAlpha(*surface, x, baseline - HeightAboveBaseline(text), target);
    }

private:
    // Stacked accents can rise above the ascent, and the rendered line then grows upwards.
    int HeightAboveBaseline(std::u32string_view text) const {
        int height = TTF_FontAscent(drawing_.get());
        for (const char32_t character : text) {
            int top = 0;
            TTF_GlyphMetrics32(drawing_.get(), character, nullptr, nullptr, nullptr, &top, nullptr);
            height = std::max(height, top);
        }
        return height;
    }

    FontLibrary library_;
    std::string file_;  // left on disk, it would be read with thousands of small seeks
    FontPtr measuring_;
    FontPtr drawing_;
    int drawingSteps_ = 0;
};

Typeface::Typeface(const std::string& path, const Typeface* fallback)
    : face_(std::make_unique<Face>(path)), fallback_(fallback) {
    if (!face_->IsLoaded()) face_.reset();
}

Typeface::~Typeface() = default;

bool Typeface::IsLoaded() const {
    return face_ != nullptr;
}

float Typeface::Ascent() const {
    const Face* face = FaceFor(U' ');
    return face ? face->Ascent() : 1;
}

float Typeface::LineHeight() const {
    const Face* face = FaceFor(U' ');
    return face ? face->LineHeight() : 1;
}

Typeface::Face* Typeface::FaceFor(char32_t character) const {
    if (face_ && face_->Has(character)) return face_.get();
    Face* other = fallback_ ? fallback_->FaceFor(character) : nullptr;
    return other ? other : face_.get();
}

// Calls visit(face, run) for each stretch of the text that one font file draws.
template <typename Visit>
void Typeface::ForEachRun(std::u32string_view text, Visit visit) const {
    while (!text.empty()) {
        Face* face = FaceFor(text.front());
        std::size_t length = 1;
        while (length < text.size() && FaceFor(text[length]) == face) ++length;
        if (face) visit(*face, text.substr(0, length));
        text.remove_prefix(length);
    }
}

float Typeface::Width(std::u32string_view text) const {
    float width = 0;
    ForEachRun(text, [&](const Face& face, std::u32string_view run) { width += face.Width(run); });
    return width;
}

void Typeface::Draw(std::u32string_view text, float pixelSize, float x, int baseline,
                    Coverage& target) const {
    ForEachRun(text, [&](Face& face, std::u32string_view run) {
        face.Draw(run, pixelSize, static_cast<int>(std::lround(x)), baseline, target);
        x += face.Width(run) * pixelSize;
    });
}

}  // namespace platform
