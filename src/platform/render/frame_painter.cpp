#include "platform/render/frame_painter.h"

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

long long Waste(const SDL_Rect& a, const SDL_Rect& b) {
    return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b);
}

// Adds the area, joined with those that one would cover with little waste. Past the most areas, the two that
// waste the least become one.
void AddArea(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    for (std::size_t i = 0; i < areas.size();) {
        if (Waste(areas[i], area) > kMergeSlackPixels) {
            ++i;
            continue;
        }
        area = Union(areas[i], area);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
    areas.push_back(area);
    if (areas.size() <= kMostAreas) return;

    std::pair<std::size_t, std::size_t> closest{0, 1};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (Waste(areas[i], areas[j]) < Waste(areas[closest.first], areas[closest.second]))
                closest = {i, j};
        }
    }
    const SDL_Rect both = Union(areas[closest.first], areas[closest.second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(closest.second));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(closest.first));
    AddArea(areas, both);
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
    areas_.clear();
    for (const SDL_Rect& drafted : renderer_.DraftAreas()) AddArea(areas_, drafted);
    for (const Rect& world : record_.Damage()) {
        const SDL_Rect area = PixelsAround(world, view, output);
        if (!SDL_RectEmpty(&area)) AddArea(areas_, area);
    }
}

}  // namespace platform
