/*
 * Reuses one label for successive amounts. Both ways of showing begin with Restart, which cuts off
 * the running animation and restores the label, and then run their own. After Show the text stays
 * until Hide; after ShowEffect the label hides itself.
 */
#include "ui/widgets/bitmap_text.h"

#include "platform/scene/label.h"
#include "ui/widgets/fonts.h"

namespace act = platform::act;

namespace {

constexpr float kFontSize = 45;
constexpr platform::Color kYellow{255, 255, 0};
constexpr float kPulseScale = 1.5F;
constexpr float kHalfPulseSeconds = 0.2F;
constexpr float kDriftSeconds = 2;

// Grows to one and a half times the size and shrinks back, 0.4 seconds in all.
platform::Action Pulse() {
    return act::Sequence(act::ScaleTo(kHalfPulseSeconds, kPulseScale), act::ScaleTo(kHalfPulseSeconds, 1));
}

}  // namespace

CBitmapText::CBitmapText(platform::Node& parent, platform::Vec2 position, int zOrder)
    : label_(parent.Add<platform::Label>("", kRegularFont, kFontSize)), position_(position) {
    label_.SetName("MoneyChange");
    label_.SetZOrder(zOrder);
    label_.SetShadow(platform::kBlack);
    Hide();
}

void CBitmapText::SetMaxWidth(float width) {
    label_.SetMaxWidth(width);
}

void CBitmapText::Show(const std::string& text, MoneyStyle style) {
    Restart(text, style);
    label_.Run(Pulse());
}

void CBitmapText::ShowEffect(const std::string& text, MoneyStyle style, platform::Vec2 offset) {
    Restart(text, style);
    // Takes 2.4 seconds: 0.4 for the pulse, then 2 in which the drift and the fade run together.
    // The last step hides the label.
    label_.Run(act::Sequence(Pulse(),
                             act::Together(act::MoveBy(kDriftSeconds, offset), act::FadeOut(kDriftSeconds)),
                             act::Call([&label = label_] { label.SetVisible(false); })));
}

void CBitmapText::Hide() {
    label_.StopActions();
    label_.SetVisible(false);
}

void CBitmapText::Restart(const std::string& text, MoneyStyle style) {
    label_.StopActions();  // or an earlier amount's fade would hide this one
    label_.SetText(text);
    label_.SetColor(style == MoneyStyle::kWon ? kYellow : platform::kWhite);
    // An earlier effect may have left the label moved, scaled or faded, even when cut off halfway,
    // so all three are reset.
    label_.SetPosition(position_);
    label_.SetScale(1);
    label_.SetOpacity(platform::kOpaque);
    label_.SetVisible(true);
}
