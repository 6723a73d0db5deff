// The inside of actions. An ActionStep is the unchanging description; starting it gives a Playback, which
// holds the progress of one performance; an ActionRun is a playback that a node is running.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/action.h"

namespace platform {

struct PlaybackContext {
    Node& node;
    const bool& stopped;  // a callback can set it in the middle of a frame
    float (*easing)(float) = nullptr;
};

// Advances by dt. Once finished, it returns the part of dt that it did not need.
using Playback = std::function<std::optional<float>(const PlaybackContext& context, float dt)>;

class ActionStep {
public:
    explicit ActionStep(std::function<Playback(Node&)> start) : start_(std::move(start)) {}

    Playback Start(Node& node) const { return start_(node); }

private:
    std::function<Playback(Node&)> start_;
};

class ActionRun {
public:
    // The run sits out `frame`, the one in which it was asked for.
    ActionRun(Action action, std::uint64_t frame) : action_(std::move(action)), firstFrame_(frame + 1) {}

    void Advance(Node& node, float dt, std::uint64_t frame);
    void Stop() { over_ = true; }
    bool IsOver() const { return over_; }

private:
    Action action_;  // the playback refers to what the action holds
    Playback playback_;
    std::uint64_t firstFrame_;
    bool over_ = false;
};

}  // namespace platform
