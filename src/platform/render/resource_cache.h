// Pictures and fonts by resource name, each looked into once. What is absent or faulty is reported as
// missing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/picture_source.h"
#include "platform/render/typeface.h"

namespace platform {

class Files;

class ResourceCache {
public:
    explicit ResourceCache(Files& files) : files_(files) {}

    // Null when there is no such picture.
    PictureSource::Ptr GetPicture(std::string_view name);
    // A font that cannot be had draws with the fallback font.
    const Typeface& GetTypeface(std::string_view name);

private:
    Files& files_;
    // By path, so that a download that replaces a resource is seen.
    std::map<std::string, PictureSource::Ptr> pictures_;
    std::unique_ptr<Typeface> fallback_;
    std::map<std::string, Typeface> typefaces_;
};

}  // namespace platform
