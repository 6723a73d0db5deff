/*
 * Builds animations out of closures that are started on a node and then fed time. Starting an
 * action gives a playback; each call of it takes a frame's time and returns nothing while it goes
 * on, or the time left over once it is done. The combinators pass that leftover to whatever
 * follows, so no time is lost between steps. Start values are read from the node when a step
 * starts, not when the action is built. Some playbacks refer to data inside their action, which
 * must therefore outlive them.
 */
#include "platform/scene/action.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/action_run.h"
#include "platform/scene/node.h"

namespace platform {

void ActionRun::Advance(Node& node, float dt, std::uint64_t frame) {
    if (over_ || frame < firstFrame_) return;
    // Started only on the first frame that is due, so the node's state is read as it is then.
    if (!playback_) playback_ = action_.Step().Start(node);
    if (playback_({node, over_}, dt)) over_ = true;
}

namespace act {
namespace {

using Leftover = std::optional<float>;

// Frame times add up with rounding errors, which must not cost an action an extra frame.
constexpr double kTimeTolerance = 1e-4;
constexpr float kOvershoot = 1.70158F;  // a tenth of the way

Action MakeAction(std::function<Playback(Node&)> start) {
    return Action(std::make_shared<ActionStep>(std::move(start)));
}

// Applies a progress that grows with time, and ends with exactly 1. With 0.5 seconds and frames of
// 0.2, it applies 0.4, then 0.8, then 1, and leaves over about 0.1.
template <typename Apply>
Playback Timed(float seconds, Apply apply) {
    return [seconds, apply, elapsed = 0.0](const PlaybackContext& context, float dt) mutable -> Leftover {
        elapsed += dt;
        if (elapsed + kTimeTolerance < seconds) {
            const auto progress = static_cast<float>(elapsed / seconds);
            apply(context.node, context.easing ? context.easing(progress) : progress);
            return std::nullopt;
        }
        // The easing is skipped here, so rounding in its formula cannot shift the final value.
        apply(context.node, 1.0F);
        // Finishing early within the tolerance would give a negative rest, hence the lower bound
        // of 0. An action without length gives back the whole frame time, by which Forever
        // recognises a round that took no time.
        return seconds > 0 ? std::max(0.0F, static_cast<float>(elapsed - seconds)) : dt;
    };
}

// Exactly `to` at a progress of 1.
Vec2 Lerp(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

Playback Move(float seconds, Vec2 from, Vec2 to) {
    return Timed(seconds, [=](Node& node, float progress) { node.SetPosition(Lerp(from, to, progress)); });
}

Playback Turn(float seconds, float from, float to) {
    return Timed(seconds,
                 [=](Node& node, float progress) { node.SetRotation(std::lerp(from, to, progress)); });
}

// Plays next(0), next(1), ... until one is null. Time that one leaves over goes to the following one.
template <typename Next>
Playback Chain(Next next) {
    return [next, index = std::size_t{0}, current = Playback()](const PlaybackContext& context,
                                                                float dt) mutable -> Leftover {
        // Tested before each step, since a callback in the previous one can stop the run. With
        // steps of 0.3 and 0.5 seconds and a frame of 0.4, the first step ends and the second
        // starts and gets 0.1 in the same frame.
        while (!context.stopped) {
            if (!current) {
                const Action* action = next(index++);
                // Past the end, the unused time goes back to the caller. An empty chain returns
                // all of it at once.
                if (!action) return dt;
                current = action->Step().Start(context.node);
            }
            const Leftover leftover = current(context, dt);
            if (!leftover) break;
            current = nullptr;
            dt = *leftover;
        }
        return std::nullopt;
    };
}

Action Eased(Action action, float (*easing)(float)) {
    return MakeAction([action = std::move(action), easing](Node& node) -> Playback {
        return [inner = action.Step().Start(node), easing](const PlaybackContext& context, float dt) {
            // Replaces any easing handed in from outside, so the innermost one wins. Around a
            // sequence it bends each timed step by itself, not the sequence as a whole.
            return inner({context.node, context.stopped, easing}, dt);
        };
    });
}

// Gives 0 at 0 and 1 at 1, but is negative at first: at 0.5 it is 0.25 * (1.35 - 1.70), or about
// -0.09. The interpolation extrapolates, so the node first backs away from its target.
float EaseBackIn(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The same curve turned round, so it passes the target before settling: 0.5 gives about 1.09.
float EaseBackOut(float t) {
    return 1 - EaseBackIn(1 - t);
}

}  // namespace

Action MoveTo(float seconds, Vec2 position) {
    return MakeAction([=](Node& node) { return Move(seconds, node.Position(), position); });
}

Action MoveBy(float seconds, Vec2 offset) {
    // The target is fixed at the start, and each frame sets an absolute position, so other moves
    // of the node in the meantime are overwritten.
    return MakeAction([=](Node& node) { return Move(seconds, node.Position(), node.Position() + offset); });
}

Action ScaleTo(float seconds, float scale) {
    return ScaleTo(seconds, scale, scale);
}

Action ScaleTo(float seconds, float scaleX, float scaleY) {
    return MakeAction([=](Node& start) {
        return Timed(seconds, [=, from = Vec2{start.ScaleX(), start.ScaleY()}](Node& node, float progress) {
            const Vec2 scale = Lerp(from, {scaleX, scaleY}, progress);
            node.SetScale(scale.x, scale.y);
        });
    });
}

Action RotateTo(float seconds, float degrees) {
    return MakeAction([=](Node& node) {
        // Takes the shorter way round by shifting the start by whole turns. From 350 to 10, the
        // difference of -340 has a remainder of 20, so it turns from -10 to 10. The end is the
        // very angle asked for.
        return Turn(seconds, degrees - std::remainder(degrees - node.Rotation(), 360.0F), degrees);
    });
}

Action FadeTo(float seconds, int opacity) {
    return MakeAction([=](Node& start) {
        return Timed(seconds, [=, from = start.Opacity()](Node& node, float progress) {
            node.SetOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, progress))));
        });
    });
}

Action FadeIn(float seconds) {
    return FadeTo(seconds, kOpaque);
}

Action FadeOut(float seconds) {
    return FadeTo(seconds, 0);
}

Action Delay(float seconds) {
    return Tween(seconds, [](Node&, float) {});
}

Action Tween(float seconds, std::function<void(Node&, float)> apply) {
    // The playback refers to the function instead of copying it, so any state inside it is shared
    // by all plays of this action.
    return MakeAction(
        [seconds, apply = std::move(apply)](Node&) { return Timed(seconds, std::cref(apply)); });
}

Action Call(std::function<void()> callback) {
    // With no duration the function is applied once, on the first advance, and the frame's time
    // goes on to the next step.
    return Tween(0, [callback = std::move(callback)](Node&, float) {
        if (callback) callback();
    });
}

Action Sequence(std::vector<Action> actions) {
    return MakeAction([actions = std::move(actions)](Node&) {
        return Chain([&actions](std::size_t i) { return i < actions.size() ? &actions[i] : nullptr; });
    });
}

Action Together(std::vector<Action> actions) {
    return MakeAction([actions = std::move(actions)](Node& node) -> Playback {
        std::vector<Playback> running;
        // All are started before any is played, so each reads the node as it was before the others
        // changed it.
        for (const Action& action : actions) running.push_back(action.Step().Start(node));
        return [running = std::move(running)](const PlaybackContext& context, float dt) mutable -> Leftover {
            // The one that ends last decides what is left. Parts of 0.2 and 0.3 seconds in a frame
            // of 0.4 leave 0.2 and 0.1, so 0.1 is returned.
            float least = dt;
            for (Playback& playback : running) {
                if (context.stopped) return std::nullopt;
                if (const Leftover leftover = playback(context, dt)) {
                    least = std::min(least, *leftover);
                    // Only marked here and erased after the loop, because erasing now would
                    // invalidate the iteration.
                    playback = nullptr;
                }
            }
            std::erase(running, nullptr);
            return running.empty() ? Leftover(least) : std::nullopt;
        };
    });
}

Action Forever(Action action) {
    return MakeAction([action = std::move(action)](Node&) -> Playback {
        return [&action, round = Playback()](const PlaybackContext& context, float dt) mutable -> Leftover {
            while (!context.stopped) {
                // Each round starts afresh from the node's current state, so a repeated MoveBy
                // keeps travelling.
                if (!round) round = action.Step().Start(context.node);
                const Leftover leftover = round(context, dt);
                if (!leftover) break;
                round = nullptr;
                // A round that takes no time plays once a frame, not endlessly.
                if (*leftover >= dt) break;
                dt = *leftover;
            }
            // Never reports an end, so a step after this one in a sequence is not reached.
            return std::nullopt;
        };
    });
}

Action BackIn(Action action) {
    return Eased(std::move(action), EaseBackIn);
}

Action BackOut(Action action) {
    return Eased(std::move(action), EaseBackOut);
}

}  // namespace act
}  // namespace platform
