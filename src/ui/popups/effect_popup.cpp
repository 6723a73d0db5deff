/*
 * Builds three win animations at half speed, lets Show pick and start one, and closes the popups
 * from OnFrame once the countdown has run out.
 */
#include "ui/popups/effect_popup.h"

#include <fmt/core.h>

#include "platform/scene/parts_animation.h"
#include "ui/popups/close.h"

using platform::PartsAnimation;

namespace {

constexpr float kHalfSpeed = 0.5F;

// "Tiền bay" is flying money.
PartsAnimation* AddAnimation(platform::Node& root, int number) {
    // Number 2 gives effect/tienbay2/tienbay2_fx.json.
    auto& animation = root.Add<PartsAnimation>(fmt::format("effect/tienbay{0}/tienbay{0}_fx.json", number));
    animation.SetName(fmt::format("WinEffect{}", number));
    animation.SetPosition(platform::kDesignSize.Center());
    animation.SetSpeed(kHalfSpeed);
    return &animation;
}

}  // namespace

CGrPopupEffect::CGrPopupEffect(platform::Node& layer)
    : CGrPopup(layer, "LayerPopupEffect.csb"),
      animations_{AddAnimation(Root(), 1), AddAnimation(Root(), 2), AddAnimation(Root(), 3)} {}

void CGrPopupEffect::Show(WinEffect effect, float seconds) {
    // The enum value is the index, and at() throws for anything but 0, 1 or 2.
    PartsAnimation* chosen = animations_.at(static_cast<int>(effect));
    for (PartsAnimation* animation : animations_) animation->SetVisible(animation == chosen);
    chosen->Play("animation");
    countdown_.Start(seconds);
    Open();
}

void CGrPopupEffect::OnFrame(float dt) {
    // IsShow comes first, so the countdown stands still while the popup is hidden.
    if (IsShow() && countdown_.RunsOut(dt)) ClosePopups();
}
