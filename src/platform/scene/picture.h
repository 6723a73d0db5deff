// A picture is a cheap handle: it knows its size, and its pixels are read only when it is first drawn.
//
// A PNG marked as 144 dpi has two pixels to the point; any other picture has one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/geometry.h"

namespace platform {

struct PictureSource;

class Picture {
public:
    // No picture: it has no size and draws nothing.
    Picture() = default;
    // The resource of that name. One that is absent is reported as missing, and gives no picture; so does an
    // empty name, without the report.
    explicit Picture(std::string_view name);
    // A PNG or JPEG file held in memory, such as a download. No picture when it cannot be decoded.
    static Picture FromBytes(std::string bytes);

    // A part of this picture, in points from its top-left corner.
    Picture Cut(const Rect& part, std::string name) const;

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Picture&) const = default;
    Size GetSize() const;
    // The resource's or the frame's name; empty for no picture and for one from memory.
    std::string_view Name() const;
    const PictureSource* Source() const { return source_.get(); }

private:
    std::shared_ptr<const PictureSource> source_;
};

}  // namespace platform
