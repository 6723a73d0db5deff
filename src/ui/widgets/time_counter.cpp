/*
 * The label is visible while the countdown runs: Show starts both, OnFrame advances the time and
 * rewrites the text, and Hide ends both.
 */
#include "ui/widgets/time_counter.h"

#include <fmt/core.h>

#include "platform/scene/label.h"
#include "ui/widgets/fonts.h"

namespace {

constexpr float kFontSize = 30;

}  // namespace

CGrTimeCounter::CGrTimeCounter(platform::Node& parent, platform::Vec2 position)
    : label_(parent.Add<platform::Label>("", kBoldFont, kFontSize)) {
    label_.SetName("StartCountdown");
    label_.SetPosition(position);
    Hide();
}

void CGrTimeCounter::Show(float seconds) {
    countdown_.Start(seconds);
    UpdateText();
    label_.SetVisible(true);
}

void CGrTimeCounter::Hide() {
    countdown_.Stop();
    label_.SetVisible(false);
}

void CGrTimeCounter::OnFrame(float dt) {
    if (!countdown_.IsRunning()) return;
    countdown_.Advance(dt);
    UpdateText();
    if (!countdown_.IsRunning()) Hide();
}

void CGrTimeCounter::UpdateText() {
    // The format rounds to the nearest second, so 4.6 left reads as 5 and 0.4 as 0.
    label_.SetText(fmt::format("Ván chơi bắt đầu sau {:.0f} giây...", countdown_.Remaining()));
}
