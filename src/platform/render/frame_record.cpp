#include "platform/render/frame_record.h"

#include <algorithm>

#include "platform/render/picture_source.h"
#include "platform/render/text_layout.h"

namespace platform {
namespace {

// How far ahead a command that stayed is looked for, past those that came or went before it.
constexpr std::size_t kLookAhead = 48;

// How many marks from `from` on come before one equal to `wanted`; kLookAhead when none is that near.
template <typename Mark>
std::size_t DistanceTo(const std::vector<Mark>& marks, std::size_t from, const Mark& wanted) {
    const std::size_t end = std::min(marks.size(), from + kLookAhead);
    for (std::size_t at = from; at < end; ++at) {
        if (marks[at] == wanted) return at - from;
    }
    return kLookAhead;
}

}  // namespace

bool FrameRecord::Update(const DrawList& list) {
    latest_.swap(before_);
    latest_.clear();
    for (const DrawCommand& command : list.Commands()) latest_.push_back(MarkOf(command));
    FindDamage();
    return latest_ != before_;
}

// The commands that both frames draw, in the same order, leave the pixels that only they cover as they were.
// Any such sequence will do: this one pairs equal commands greedily, and skips what came or went in between.
void FrameRecord::FindDamage() {
    damage_.clear();
    const auto damage = [&](const Mark& mark) {
        if (!mark.reach.IsEmpty()) damage_.push_back(mark.reach);
    };
    std::size_t old = 0;
    std::size_t now = 0;
    while (old < before_.size() && now < latest_.size()) {
        if (before_[old] == latest_[now]) {
            ++old;
            ++now;
            continue;
        }
        const std::size_t came = DistanceTo(latest_, now, before_[old]);
        const std::size_t went = DistanceTo(before_, old, latest_[now]);
        if (came < kLookAhead && came <= went) {
            for (; before_[old] != latest_[now]; ++now) damage(latest_[now]);
        } else if (went < kLookAhead) {
            for (; before_[old] != latest_[now]; ++old) damage(before_[old]);
        } else {
            damage(before_[old++]);
            damage(latest_[now++]);
        }
    }
    for (; old < before_.size(); ++old) damage(before_[old]);
    for (; now < latest_.size(); ++now) damage(latest_[now]);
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
              .roundClip = roundClip,
              .reach = Reach(command)};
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
