/*
 * Show starts the countdown and fills the ring, OnFrame turns the share of time left into the
 * ring's percentage, and Hide stops the countdown and hides the node.
 */
#include "ui/widgets/time_circle.h"

#include "platform/scene/sprite.h"
#include "ui/widgets/add_scene.h"

namespace {

// A scene can only hold a plain sprite, so a timer with the same picture takes its place.
platform::RadialTimer& ReplaceWithTimer(platform::Node& root, platform::Sprite& sprite) {
    auto& timer = root.Add<platform::RadialTimer>(sprite.GetPicture());
    timer.SetName("TurnTimer");
    timer.SetPosition(sprite.Position());
    timer.SetReversed(true);
    // Detaching comes last, after the picture and the position have been read from the sprite.
    sprite.Detach();
    return timer;
}

}  // namespace

// ring_ is built from root_, so root_ must stay declared before it.
CGrTimeCircle::CGrTimeCircle(platform::Node& parent, platform::Vec2 position, int zOrder)
    : root_(AddScene(parent, "NodeTimeCircle.csb", position, zOrder)),
      ring_(ReplaceWithTimer(root_, root_.Get<platform::Sprite>("a0"))) {
    Hide();
}

void CGrTimeCircle::Show(float seconds) {
    countdown_.Start(seconds);
    ring_.SetPercent(100);
    root_.SetVisible(true);
}

void CGrTimeCircle::Hide() {
    countdown_.Stop();
    root_.SetVisible(false);
}

void CGrTimeCircle::OnFrame(float dt) {
    if (!countdown_.IsRunning()) return;
    countdown_.Advance(dt);
    ring_.SetPercent(100 * countdown_.FractionLeft());
    // Advance may have ended the countdown in this very frame.
    if (!countdown_.IsRunning()) Hide();
}
