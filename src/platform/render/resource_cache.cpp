/*
 * Finds pictures and fonts through files_ and keeps them in maps keyed by the resolved path, so a
 * later request for a loaded path gets the same object.
 */
#include "platform/render/resource_cache.h"

#include "platform/services/files.h"

namespace platform {
namespace {

constexpr std::string_view kFallbackFont = "res/fonts/fallback.ttf";

}  // namespace

PictureSource::Ptr ResourceCache::GetPicture(std::string_view name) {
    const std::string path = files_.Require(name);
    if (path.empty()) return nullptr;
    PictureSource::Ptr& picture = pictures_[path];
    if (!picture) picture = PictureSource::FromFile(std::string(name), path);
    if (!picture) files_.ReportMissing(name);
    return picture;
}

const Typeface& ResourceCache::GetTypeface(std::string_view name) {
    if (!fallback_) fallback_ = std::make_unique<Typeface>(files_.Resolve(kFallbackFont), nullptr);
    const std::string path = files_.Resolve(name);
    // Built only on the first request for this path. Map nodes do not move, so references handed
    // out earlier survive later insertions.
    const Typeface& typeface = typefaces_.try_emplace(path, path, fallback_.get()).first->second;
    if (!typeface.IsLoaded()) files_.ReportMissing(name);
    return typeface;
}

}  // namespace platform
