/*
 * Cuts one picture into named frames when a sheet is constructed, and plays any list of pictures
 * on a sprite by mapping a Tween's progress to an index.
 */
#include "platform/scene/frame_sheet.h"

#include <algorithm>

#include "platform/scene/animation_file.h"
#include "platform/scene/sprite.h"

namespace platform {

FrameSheet::FrameSheet(std::string_view name) : name_(name) {
    const Json json = ReadAnimationFile(name);
    const Picture sheet = ImageOf(json, name);
    for (const auto& [frame, box] : json["frames"].Members()) {
        const auto number = [&box](std::size_t index) { return box[index].AsFloat(); };
        // A box that yields no picture is left out, so Frame() reports it when it is asked for.
        if (Picture picture = sheet.Cut({number(0), number(1), number(2), number(3)}, frame)) {
            frames_.emplace(frame, std::move(picture));
        }
    }
}

Picture FrameSheet::Frame(std::string_view frame) const {
    if (const auto found = frames_.find(frame); found != frames_.end()) return found->second;
    ReportMissingPart(name_, frame);
    return {};
}

Action act::Animate(std::vector<Picture> frames, float secondsPerFrame) {
    const auto count = static_cast<float>(frames.size());
    return Tween(count * secondsPerFrame, [frames = std::move(frames), count](Node& node, float progress) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames.empty()) return;
        // With 4 frames, progress 0.5 shows index 2, and progress 1 gives 4, which the clamp
        // brings back to 3, the last frame.
        sprite->SetPicture(frames[static_cast<std::size_t>(std::clamp(progress * count, 0.0F, count - 1))]);
    });
}

}  // namespace platform
