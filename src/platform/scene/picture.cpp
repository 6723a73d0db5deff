/*
 * Wraps a shared source that may be null: it comes from the engine's resources by name, from bytes
 * in memory, or from a cut of another source. The queries answer a null source with an empty size
 * or name.
 */
#include "platform/scene/picture.h"

#include "platform/engine.h"
#include "platform/render/picture_source.h"
#include "platform/render/resource_cache.h"

namespace platform {

Picture::Picture(std::string_view name) {
    if (!name.empty()) source_ = Engine::Get().Resources().GetPicture(name);
}

Picture Picture::FromBytes(std::string bytes) {
    Picture picture;
    picture.source_ = PictureSource::FromBytes(std::move(bytes));
    return picture;
}

Picture Picture::Cut(const Rect& part, std::string name) const {
    Picture picture;
    // A cut of no picture is again no picture.
    if (source_) picture.source_ = source_->Cut(part, std::move(name));
    return picture;
}

Size Picture::GetSize() const {
    return source_ ? source_->GetSize() : Size();
}

std::string_view Picture::Name() const {
    return source_ ? source_->name : std::string_view();
}

}  // namespace platform
