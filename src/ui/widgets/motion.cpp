/*
 * Builds one action for each kind of move, with parts that run together and end at the same time.
 * RunInstead clears the node first, so two moves never pull at it at once.
 */
#include "ui/widgets/motion.h"

#include <utility>

#include "platform/scene/node.h"

namespace act = platform::act;
using platform::Node;
using platform::Vec2;

namespace {

// Nothing here restores what a stopped action had changed: MoveTo, cutting off a MoveAndScale,
// sets no scale.
void RunInstead(Node& node, platform::Action action) {
    node.StopActions();
    node.Run(std::move(action));
}

}  // namespace

namespace CCommon {

void MoveTo(Node& node, Vec2 position, float seconds) {
    RunInstead(node, act::MoveTo(seconds, position));
}

void MoveAndScale(Node& node, Vec2 position, float scale, float seconds) {
    RunInstead(node, act::Together(act::MoveTo(seconds, position), act::ScaleTo(seconds, scale)));
}

void MoveAndScaleAndRotate(Node& node, Vec2 position, float scale, float degrees, float seconds) {
    RunInstead(node, act::Together(act::MoveTo(seconds, position), act::ScaleTo(seconds, scale),
                                   act::RotateTo(seconds, degrees)));
}

}  // namespace CCommon
