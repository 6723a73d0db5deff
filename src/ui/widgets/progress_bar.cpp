/*
 * Shows a caption above a bar that empties over a given number of seconds. Show starts the
 * countdown, and OnFrame has to be called with the elapsed time to move it on. When the countdown
 * reaches zero, the bar hides itself.
 */
#include "ui/widgets/progress_bar.h"

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "ui/widgets/fonts.h"

using platform::NineSlice;
using platform::Size;
using platform::Vec2;

namespace {

constexpr std::string_view kPanelImage = "res/quorvel/01_splash/splash_popup_bg_content.png";
constexpr std::string_view kTrackImage = "res/quorvel/04_lobbytable/listban_bg_trangthai.png";
constexpr std::string_view kFillImage = "res/quorvel/04_lobbytable/listban_bg_trangtha_fc.png";
constexpr platform::Rect kPanelMiddle{18, 18, 30, 30};
constexpr platform::Rect kBarMiddle{20, 0, 5, 13};

constexpr float kPanelHeight = 80;
constexpr float kBarHeight = 13;
// Left free on both sides: a panel 400 wide gets a track of 360.
constexpr float kBarMargin = 20;
constexpr float kCaptionSize = 20;
constexpr Vec2 kRowOffset{0, 15};     // of the caption above the panel's centre, and of the bar below it
constexpr float kEmptyFillInset = 2;  // keeps the last sliver inside the track's round end

}  // namespace

CGrProgressBar::CGrProgressBar(platform::Node& parent, Vec2 position, float width)
    : panel_(parent.Add<NineSlice>(kPanelImage, Size{width, kPanelHeight}, kPanelMiddle)),
      caption_(panel_.Add<platform::Label>("", kRegularFont, kCaptionSize)),
      track_(panel_.Add<NineSlice>(kTrackImage, Size{width - 2 * kBarMargin, kBarHeight}, kBarMiddle)),
      fill_(track_.Add<NineSlice>(kFillImage, track_.GetSize(), kBarMiddle)) {
    panel_.SetName("ProgressBar");
    caption_.SetPosition(panel_.GetSize().Center() + kRowOffset);
    track_.SetPosition(panel_.GetSize().Center() - kRowOffset);
    fill_.SetName("Fill");
    // Anchored at its lower left corner, so that scaling shrinks the fill towards the left end.
    fill_.SetAnchor({0, 0});
    SetPos(position);
    Hide();
}

void CGrProgressBar::SetPos(Vec2 position) {
    panel_.SetPosition(position);
}

void CGrProgressBar::Show(float seconds, const std::string& caption) {
    countdown_.Start(seconds);
    caption_.SetText(caption);
    // Full at once, without waiting for the next frame to replace what the last run left.
    SetFill(1);
    panel_.SetVisible(true);
}

void CGrProgressBar::Hide() {
    // With the countdown stopped, OnFrame returns early and leaves the hidden bar alone.
    countdown_.Stop();
    panel_.SetVisible(false);
}

void CGrProgressBar::OnFrame(float dt) {
    if (!countdown_.IsRunning()) return;
    countdown_.Advance(dt);
    SetFill(countdown_.FractionLeft());
    // Checked again after advancing, so the bar goes in the very frame that uses up the time.
    if (!countdown_.IsRunning()) Hide();
}

void CGrProgressBar::SetFill(float fraction) {
    // Only the width follows the fraction; the height stays.
    fill_.SetScale(fraction, 1);
    // Moves the fill right as it shrinks: a full bar starts at 0, a quarter at 1.5, an empty one
    // at 2.
    fill_.SetX((1 - fraction) * kEmptyFillInset);
}
