#include "platform/render/frame_painter.h"

#include <tuple>
#include <utility>

namespace platform {
namespace {

// Past this share of the output, one whole frame costs less than its parts.
constexpr int kMostPercentInParts = 50;
// Two areas become one when that covers little more than the two do: each area costs a pass over the list.
constexpr int kMergeSlackPixels = 32 * 32;
constexpr std::size_t kMostAreas = 12;

long long AreaOf(const SDL_Rect& rect) {
    return static_cast<long long>(rect.w) * rect.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// Joins the two areas that one would cover with the least waste, while that is little or they are too many.
void Merge(std::vector<SDL_Rect>& areas) {
    while (areas.size() > 1) {
        std::size_t first = 0;
        std::size_t second = 1;
        long long leastWaste = 0;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const long long waste =
                    AreaOf(Union(areas[i], areas[j])) - AreaOf(areas[i]) - AreaOf(areas[j]);
                if ((i == 0 && j == 1) || waste < leastWaste) {
                    std::tie(first, second, leastWaste) = std::tuple(i, j, waste);
                }
            }
        }
        if (leastWaste > kMergeSlackPixels && areas.size() <= kMostAreas) return;
        areas[first] = Union(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

}  // namespace

FramePainter::Painted FramePainter::Paint(const DrawList& list, bool inParts, bool whole) {
    const bool changed = record_.Update(list);
    if (!changed && !whole && !renderer_.NeedsAnotherFrame()) return Painted::kNothing;

    SDL_Renderer& target = renderer_.Target();
    PixelSize output;
    SDL_GetRendererOutputSize(&target, &output.width, &output.height);
    whole = whole || !inParts || std::exchange(output_, output) != output;
    if (!whole) {
        FindAreas(output);
        if (areas_.empty()) return Painted::kNothing;
        long long drawn = 0;
        for (const SDL_Rect& area : areas_) drawn += AreaOf(area);
        whole = drawn * 100 > static_cast<long long>(output.width) * output.height * kMostPercentInParts;
    }
    if (whole) {
        areas_.clear();
        renderer_.Render(list, Renderer::Quality::Live);
        return Painted::kWhole;
    }
    renderer_.Render(list, Renderer::Quality::Live, areas_);
    return Painted::kAreas;
}

// What changed, and what drafts filled the last time, which this frame may draw sharper.
void FramePainter::FindAreas(PixelSize output) {
    const Transform view = Letterbox(output);
    const std::span<const SDL_Rect> drafts = renderer_.DraftAreas();
    areas_.assign(drafts.begin(), drafts.end());
    for (const Rect& world : record_.Damage()) {
        const SDL_Rect area = PixelsAround(world, view, output);
        if (!SDL_RectEmpty(&area)) areas_.push_back(area);
    }
    Merge(areas_);
}

}  // namespace platform
