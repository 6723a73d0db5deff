// Where a picture's pixels come from. No pixels are kept here: the texture cache decodes the file on demand.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/bitmap.h"

namespace platform {

// A number that no other picture or text has had, by which its textures are known.
std::uint64_t NewContentId();

struct PictureFile {
    std::string path;   // empty for a file held in memory
    std::string bytes;  // that file
    PixelSize size;
    float pixelsPerPoint = 1;

    // At a size no larger than its own. Empty, with a log line, when the file is damaged or is no longer the
    // one that was measured.
    Bitmap Decode(PixelSize wanted) const;
};

struct PictureSource {
    using Ptr = std::shared_ptr<const PictureSource>;

    // Null when the file is no picture. Of a PNG on disk only the header is read.
    static Ptr FromFile(std::string name, std::string path);
    static Ptr FromBytes(std::string bytes);
    // Null when the part, in points from the top left, lies outside the picture.
    Ptr Cut(const Rect& part, std::string partName) const;

    Size GetSize() const;

    std::string name;
    std::shared_ptr<const PictureFile> file;
    PixelRect pixels;  // the picture's part of the file
    std::uint64_t id = NewContentId();
};

}  // namespace platform
