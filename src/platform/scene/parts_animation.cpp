/*
 * Turns a JSON file of pieces and keyframed clips into moving pictures. The constructor reads the
 * file into a PartsFile, which clones share, while each clone keeps its own clip, time and speed.
 * Play chooses a clip and starts the ticks, Tick moves the time on to the clip's end, and Draw
 * works out each piece's pose from that time.
 */
#include "platform/scene/parts_animation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/draw_list.h"
#include "platform/scene/animation_file.h"

namespace platform {

// ReadPose fills this by position, so the fields must keep their order.
struct PartPose {
    float time = 0;
    float x = 0;
    float y = 0;
    float scale = 1;
    float rotation = 0;
    float opacity = kOpaque;
};

struct PartsClip {
    float duration = 0;
    std::vector<std::vector<PartPose>> tracks;  // one for each piece; empty when it stays at rest
};

struct PartsFile {
    struct Piece {
        std::string name;
        Picture picture;
        PartPose rest;
    };

    std::string name;
    std::vector<Piece> pieces;
    std::map<std::string, PartsClip, std::less<>> clips;
};

namespace {

PartPose ReadPose(const Json& json, const PartPose& before) {
    // A key that goes back in time is raised to the one before it: t 1 and then 0.4 become 1 and
    // 1. PoseAt's binary search needs that order.
    return {std::max(json["t"].AsFloat(), before.time),
            json["x"].AsFloat(before.x),
            json["y"].AsFloat(before.y),
            json["scale"].AsFloat(before.scale),
            json["rotation"].AsFloat(before.rotation),
            json["opacity"].AsFloat(before.opacity)};
}

PartsClip ReadClip(const Json& json, const std::vector<PartsFile::Piece>& pieces) {
    PartsClip clip{json["duration"].AsFloat()};
    for (const PartsFile::Piece& piece : pieces) {
        // Added even when the clip has no keys for the piece, so that tracks[i] belongs to
        // pieces[i].
        std::vector<PartPose>& track = clip.tracks.emplace_back();
        for (const Json& key : json["tracks"][piece.name].Items()) {
            track.push_back(ReadPose(key, track.empty() ? piece.rest : track.back()));
        }
    }
    return clip;
}

PartsFile ReadPartsFile(std::string_view name) {
    const Json json = ReadAnimationFile(name);
    PartsFile file{std::string(name)};
    for (const Json& piece : json["pieces"].Items()) {
        file.pieces.push_back({piece["name"].AsString(), ImageOf(piece, name), ReadPose(piece, {})});
    }
    for (const auto& [clipName, clip] : json["clips"].Members()) {
        file.clips.emplace(clipName, ReadClip(clip, file.pieces));
    }
    return file;
}

// Needs at least one key. Before the first key or after the last, the nearest pose holds. In
// between, from.time <= time < next->time, so the divisor is above zero even when two keys share a
// time. With y 0 at t 0 and y 200 at t 1.5, time 0.75 gives progress 0.5 and y 100.
PartPose PoseAt(const std::vector<PartPose>& track, float time) {
    const auto next = std::ranges::upper_bound(track, time, {}, &PartPose::time);
    if (next == track.begin()) return track.front();
    if (next == track.end()) return track.back();
    const PartPose& from = *std::prev(next);
    const float progress = (time - from.time) / (next->time - from.time);
    PartPose pose;
    for (const auto field :
         {&PartPose::x, &PartPose::y, &PartPose::scale, &PartPose::rotation, &PartPose::opacity}) {
        pose.*field = std::lerp(from.*field, (*next).*field, progress);
    }
    return pose;
}

}  // namespace

PartsAnimation::PartsAnimation(std::string_view name)
    : file_(std::make_shared<PartsFile>(ReadPartsFile(name))) {}

void PartsAnimation::Play(std::string_view clip) {
    if (!file_) return;
    const auto found = file_->clips.find(clip);
    if (found == file_->clips.end()) {
        // An unknown clip leaves the current one as it is.
        ReportMissingPart(file_->name, clip);
        return;
    }
    // Points into the map that file_ keeps alive; a clone copies both.
    clip_ = &found->second;
    time_ = 0;
    SetTicking(true);
    Invalidate();
}

bool PartsAnimation::IsPlaying() const {
    return clip_ && time_ < clip_->duration;
}

void PartsAnimation::Tick(float dt) {
    // Relies on Play having set clip_ before it turned the ticks on. In a clip of 1.5, a step of
    // 0.2 from 1.4 stops at 1.5, where IsPlaying turns false.
    Change(time_, std::min(time_ + dt * speed_, clip_->duration));
    SetTicking(IsPlaying());
}

void PartsAnimation::Draw(DrawList& list) const {
    if (!file_) return;
    for (std::size_t i = 0; i < file_->pieces.size(); ++i) {
        const PartsFile::Piece& piece = file_->pieces[i];
        const bool moves = clip_ && !clip_->tracks[i].empty();
        const PartPose pose = moves ? PoseAt(clip_->tracks[i], time_) : piece.rest;
        const Size size = piece.picture.GetSize();
        const DrawList::Scope scope(list);
        list.Concat(
            Transform::Placement(size.Center(), {pose.x, pose.y}, {pose.scale, pose.scale}, pose.rotation));
        list.Fade(std::clamp(pose.opacity / kOpaque, 0.0F, 1.0F));
        list.AddPicture(piece.picture, Rect::Of(size), GetColor());
    }
}

NodePtr PartsAnimation::CloneSelf() const {
    return std::make_shared<PartsAnimation>(*this);
}

}  // namespace platform
