#include "platform/render/frame_record.h"

#include "platform/render/picture_source.h"
#include "platform/render/text_layout.h"

namespace platform {

bool FrameRecord::Update(const DrawList& list) {
    latest_.swap(before_);
    latest_.clear();
    for (const DrawCommand& command : list.Commands()) latest_.push_back(MarkOf(command));
    return latest_ != before_;
}

FrameRecord::Mark FrameRecord::MarkOf(const DrawCommand& command) {
    const auto& [transform, opacity, clip, roundClip] = command.state;
    Mark mark{.shape = command.shape.index(),
              .box = command.box,
              .color = command.color,
              .xAxis = transform.xAxis,
              .yAxis = transform.yAxis,
              .origin = transform.origin,
              .opacity = opacity,
              .clip = clip,
              .roundClip = roundClip};
    if (const auto* image = std::get_if<DrawCommand::Image>(&command.shape)) {
        mark.content = image->picture->id;
    } else if (const auto* sliced = std::get_if<DrawCommand::Sliced>(&command.shape)) {
        mark.content = sliced->picture->id;
        mark.middle = sliced->middle;
    } else if (const auto* sector = std::get_if<DrawCommand::Sector>(&command.shape)) {
        mark.content = sector->picture->id;
        mark.turns = sector->turns;
    } else if (const auto* text = std::get_if<DrawCommand::Text>(&command.shape)) {
        mark.content = text->layout->id;
    }
    return mark;
}

}  // namespace platform
