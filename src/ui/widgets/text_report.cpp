/*
 * Show fits the plate to the text and restarts the timer, and OnFrame hides the line once the
 * timer has passed its limit.
 */
#include "ui/widgets/text_report.h"

#include "platform/scene/label.h"
#include "ui/widgets/add_scene.h"

namespace {

constexpr float kShownSeconds = 2;
constexpr float kMaxTextWidth = 1040;
constexpr float kPlateMargin = 26;

}  // namespace

CGrTextReport::CGrTextReport(platform::Node& parent, platform::Vec2 position, int zOrder)
    : root_(AddScene(parent, "NodeTextReport.csb", position, zOrder)),
      text_(root_.Get<platform::Label>("TextReport")),
      plate_(root_.Find("Plate")) {
    text_.SetMaxWidth(kMaxTextWidth);
    Hide();
}

void CGrTextReport::Show(const std::string& text) {
    text_.SetText(text);
    // The width is read after SetText because it depends on the text: 200 wide gives a plate of
    // 252. Without a "Plate" node the text stands alone.
    if (plate_) plate_->SetSize({text_.Width() + 2 * kPlateMargin, plate_->Height()});
    root_.SetVisible(true);
    sharedTime_ = 0;
}

void CGrTextReport::Hide() {
    root_.SetVisible(false);
}

void CGrTextReport::OnFrame(float dt) {
    if (!root_.IsVisible()) return;
    sharedTime_ += dt;
    if (sharedTime_ <= kShownSeconds) return;
    Hide();
    sharedTime_ = 0;
}
