// Actions change a node over time. They are values: build one, keep it, run it on any number of nodes.
//
//     panel.Run(act::Sequence(act::Delay(.2f),
//                             act::Together(act::BackOut(act::ScaleTo(.3f, 1)), act::FadeIn(.3f)),
//                             act::Call([this] { OnOpened(); })));
//
// An action takes its starting values from the node when its turn comes, and ends exactly on its target.
// Nothing happens before the next frame, even with a duration of 0. Times are seconds.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/geometry.h"

namespace platform {

class Node;
class ActionStep;

class Action {
public:
    explicit Action(std::shared_ptr<const ActionStep> step) : step_(std::move(step)) {}

    const ActionStep& Step() const { return *step_; }

private:
    std::shared_ptr<const ActionStep> step_;
};

namespace act {

Action MoveTo(float seconds, Vec2 position);
Action MoveBy(float seconds, Vec2 offset);
Action ScaleTo(float seconds, float scale);
Action ScaleTo(float seconds, float scaleX, float scaleY);
// Turns the shorter way round.
Action RotateTo(float seconds, float degrees);
Action FadeTo(float seconds, int opacity);
Action FadeIn(float seconds);
Action FadeOut(float seconds);
Action Delay(float seconds);
// Calls `apply` on every frame with the progress, from 0 to exactly 1.
Action Tween(float seconds, std::function<void(Node& node, float progress)> apply);

// The callback may do anything: stop or start actions, detach or drop its own node.
Action Call(std::function<void()> callback);

Action Sequence(std::vector<Action> actions);
// Lasts as long as the longest of them.
Action Together(std::vector<Action> actions);
Action Forever(Action action);

// Easings for the moves, scales, turns and fades inside `action`.
Action BackIn(Action action);   // pulls back before it sets off
Action BackOut(Action action);  // overshoots before it settles

template <typename... More>
Action Sequence(Action first, More... more) {
    return Sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <typename... More>
Action Together(Action first, More... more) {
    return Together(std::vector<Action>{std::move(first), std::move(more)...});
}

}  // namespace act
}  // namespace platform
