/*
 * SetNumber sets a target and pulls the shown number within a fixed distance of it; OnFrame then
 * steps the rest and rewrites the label.
 */
#include "ui/widgets/rolling_text.h"

#include <algorithm>

#include "core/common/common.h"
#include "platform/scene/label.h"
#include "ui/widgets/add_scene.h"

namespace {

constexpr long long kLongestRoll = 100;

}  // namespace

CGrText::CGrText(platform::Node& parent, platform::Vec2 position, int zOrder)
    : root_(AddScene(parent, "NodeText.csb", position, zOrder)),
      text_(root_.Get<platform::Label>("JackPot")) {
    Reset();
}

void CGrText::SetAlignCenter() {
    text_.SetAnchor({0.5F, 0.5F});
    text_.SetAlign(platform::Align::Center);
}

void CGrText::Show() {
    root_.SetVisible(true);
}

void CGrText::Hide() {
    root_.SetVisible(false);
}

void CGrText::Reset() {
    target_ = shown_ = 0;
    UpdateText();
}

void CGrText::SetNumber(double amount) {
    target_ = CCommon::WholeXu(amount);
    // With 0 shown and a target of 5000, shown_ becomes 4900 and rolls for 100 frames; a gap of
    // 100 or less stays as it is. The label follows at the next OnFrame while visible.
    shown_ = std::clamp(shown_, target_ - kLongestRoll, target_ + kLongestRoll);
}

void CGrText::OnFrame() {
    if (!root_.IsVisible() || shown_ == target_) return;
    shown_ += shown_ < target_ ? 1 : -1;
    UpdateText();
}

void CGrText::UpdateText() {
    text_.SetText(CCommon::GoldFormat(static_cast<double>(shown_)));
}
