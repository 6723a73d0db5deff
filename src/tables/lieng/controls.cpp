/*
 * Switches the bottom row of a Liêng table between two sets of buttons. Turn buttons send a bet
 * code to the game at once, or open the raise popup. Toggles send nothing: they only change which
 * one is armed, and other code reads that through Armed. Showing either set hides the other, so
 * the two are not on the screen together.
 */
#include "tables/lieng/controls.h"

#include <fmt/core.h>

#include "core/state/global.h"
#include "platform/widgets/button.h"
#include "rules/lieng/game.h"
#include "ui/widgets/add_at.h"
#include "ui/widgets/tap.h"

using lieng::Toggle;
using platform::Widget;

namespace {

struct ToggleLook {
    Toggle toggle;
    const char* name;
    const char* image;
    float x;
};

// The last two share a slot.
constexpr ToggleLook kToggles[] = {
    {Toggle::kCheckOrFold, "ToggleCheckOrFold", "xembaibobai", 466},
    {Toggle::kFold, "ToggleFold", "tudongbobai", 651},
    {Toggle::kCallAny, "ToggleCallAny", "theomoimuc", 836},
    {Toggle::kCheck, "ToggleCheck", "tuxembai", 1021},
    {Toggle::kCall, "ToggleCall", "tudongtheo", 1021},
};
// What follows the image's name.
constexpr char kDisarmedVariant = '1';
constexpr char kArmedVariant = '2';
constexpr float kToggleY = 48;
constexpr float kToggleScale = 1.2f;

void BindMove(Widget& button, BetCode code) {
    // The game is looked up at the tap, so the button holds no pointer to it.
    OnTap(button, [code] { CGlobal::Inst().LogicAs<CLiengGame>()->RequestLiengCallBet(code); });
}

void SetButton(Widget& button, bool visible, bool available) {
    button.SetVisible(visible);
    button.SetAvailable(available);
}

}  // namespace

CGrLiengControls::CGrLiengControls(platform::Node& scene)
    : checkButton_(scene.Get<Widget>("ButtonXem")),
      callButton_(scene.Get<Widget>("ButtonTheo")),
      foldButton_(scene.Get<Widget>("ButtonBo")),
      raiseButton_(scene.Get<Widget>("ButtonTo")),
      raisePopup_(*scene.Parent()) {
    BindMove(checkButton_, BetCode::kCheck);
    BindMove(callButton_, BetCode::kCall);
    BindMove(foldButton_, BetCode::kFold);
    OnTap(raiseButton_, [this] { raisePopup_.Show(); });

    for (const ToggleLook& look : kToggles) {
        // Made without a picture, which Arm gives to every toggle, armed or not.
        auto& button = AddAt<platform::Button>(scene, look.name, {look.x, kToggleY});
        button.SetScale(kToggleScale);
        // A second tap takes the choice back: with kFold armed, tapping it gives kNone, while
        // tapping kCall moves the choice there.
        OnTap(button, [this, toggle = look.toggle] { Arm(armed_ == toggle ? Toggle::kNone : toggle); });
        // Pushed in the order of kToggles, because the loops below use one index for both.
        toggles_.push_back(&button);
    }
}

void CGrLiengControls::LiengShowButtonBetNormal(bool offersCheck, bool canRaise) {
    LiengHideButtonAuto();
    SetButton(checkButton_, offersCheck, true);
    SetButton(callButton_, !offersCheck, true);
    SetButton(foldButton_, true, true);
    // Raising stays in its place when it is not allowed, and is only made unavailable.
    SetButton(raiseButton_, true, canRaise);
}

void CGrLiengControls::LiengSetButtonBetDisable() {
    // Visibility is left alone for these two, so whichever of check and call was on show stays
    // there.
    checkButton_.SetAvailable(false);
    callButton_.SetAvailable(false);
    SetButton(foldButton_, true, false);
    SetButton(raiseButton_, true, false);
}

void CGrLiengControls::LiengShowButtonAuto(bool canCheck) {
    LiengHideButtonBetControl();
    // The toggle that cannot apply is hidden, as both stand at x = 1021: if he can check, kCall
    // goes. The armed choice is not changed, even when its toggle is the hidden one.
    const Toggle unavailable = canCheck ? Toggle::kCall : Toggle::kCheck;
    for (std::size_t index = 0; index < toggles_.size(); ++index) {
        toggles_[index]->SetVisible(kToggles[index].toggle != unavailable);
    }
}

void CGrLiengControls::LiengHideButtonControl() {
    LiengHideButtonBetControl();
    LiengHideButtonAuto();
}

void CGrLiengControls::Reset() {
    // Hidden directly before the rest, since LiengHideButtonControl closes the popup through
    // HideAnim.
    raisePopup_.Hide();
    LiengHideButtonControl();
    Disarm();
}

void CGrLiengControls::LiengResetBetAuto1() {
    // Call-any holds for later turns too, while the other choices were meant for one move.
    if (armed_ != Toggle::kCallAny) Disarm();
    LiengHideButtonAuto();
}

void CGrLiengControls::Arm(Toggle toggle) {
    armed_ = toggle;
    for (std::size_t index = 0; index < toggles_.size(); ++index) {
        const ToggleLook& look = kToggles[index];
        // No row has kNone, so arming it draws all of them as disarmed. With kFold armed, its stem
        // is res/lieng/button_tudongbobai2 and the others end in 1.
        const char variant = look.toggle == armed_ ? kArmedVariant : kDisarmedVariant;
        const std::string stem = fmt::format("res/lieng/button_{}{}", look.image, variant);
        toggles_[index]->SetImage(stem + "_normal.png");
        toggles_[index]->SetPressedImage(stem + "_hover.png");
    }
}

// The turn is over, so it is too late to raise as well.
void CGrLiengControls::LiengHideButtonBetControl() {
    for (Widget* button : {&checkButton_, &callButton_, &foldButton_, &raiseButton_})
        button->SetVisible(false);
    raisePopup_.HideAnim();
}

void CGrLiengControls::LiengHideButtonAuto() {
    for (Widget* toggle : toggles_) toggle->SetVisible(false);
}
