/*
 * Loads one card's scene, finds its parts by name and drives its marks and time bar. The countdown
 * `live_` alone decides whether the card is live; `UpdateBar` redraws the bar from it after each
 * change.
 */
#include "tables/chan/card_sprite.h"

#include <fmt/core.h>

#include "platform/widgets/widget.h"
#include "ui/widgets/add_scene.h"

namespace {

constexpr float CHAN_TIME_BAR = 10;  // seconds
constexpr platform::Vec2 kBarCentre{-35, 254};
constexpr float kBarLength = 351;

std::string SceneName(CCard card) {
    return card.IsHidden() ? "CHAN_CARD_BACK" : fmt::format("CHAN_CARD_{}_{}", card.value, card.suit);
}

}  // namespace

CGrChanCard::CGrChanCard(platform::Node& parent, CCard card)
    : root_(AddScene(parent, SceneName(card) + ".csb")),
      face_(root_.Get<platform::Widget>(SceneName(card))),
      over_(root_.Get("CHAN_OVER")),
      hover_(root_.Get("CHAN_CARD_HOVER")),
      bar_(root_.Get("CHAN_TIME_BAR")) {
    Reset();
}

void CGrChanCard::Reset() {
    // A move still running would go on changing the position set below. The scale is left as it
    // was, since `Place` sets it.
    root_.StopActions();
    root_.SetVisible(false);
    root_.SetPosition(0, 0);
    root_.SetRotation(0);
    face_.SetTouchable(false);
    over_.SetVisible(false);
    hover_.SetVisible(false);
    HideBar();
}

void CGrChanCard::Place(platform::Vec2 position, float scale, float degrees) {
    root_.StopActions();
    root_.SetPosition(position);
    root_.SetScale(scale);
    root_.SetRotation(degrees);
    root_.SetVisible(true);
}

void CGrChanCard::ShowBar() {
    live_.Start(CHAN_TIME_BAR);
    UpdateBar();
}

void CGrChanCard::HideBar() {
    live_.Stop();
    UpdateBar();
}

void CGrChanCard::OnFrame(float dt) {
    if (!IsLive()) return;
    live_.Advance(dt);
    // On the frame when the time runs out, this hides the bar; later frames return early.
    UpdateBar();
}

// The bar shrinks towards its top.
void CGrChanCard::UpdateBar() {
    const float left = live_.FractionLeft();
    bar_.SetVisible(IsLive());
    bar_.SetScale(1, left);
    // With half the time left, the bar is 175.5 long and its centre moves up by 87.75, so its top
    // stays at 429.5.
    bar_.SetPosition(kBarCentre + platform::Vec2{0, (1 - left) * kBarLength / 2});
}
