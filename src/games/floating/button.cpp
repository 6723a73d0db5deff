/*
 * Joins the scene's nodes to the drag and tap helpers and keeps the countdown in two places, on
 * the button and on a menu entry. When the finger lifts, a tap flips the menu, and after a tap or
 * a drag alike the button is brought inside kIconArea. The menu's visibility decides which clock
 * is seen, so a tap and each ShowClock work that out again.
 */
#include "games/floating/button.h"

#include "core/services/sound.h"
#include "games/floating/drag.h"
#include "platform/scene/label.h"
#include "ui/gui.h"
#include "ui/widgets/add_scene.h"
#include "ui/widgets/tap.h"

using platform::Label;
using platform::TouchPhase;
using platform::Widget;

namespace {

constexpr platform::Vec2 kFirstPosition{860, 400};

}  // namespace

CGrBtnMiniGame::CGrBtnMiniGame(platform::Node& parent, std::function<void()> openTaiXiu,
                               std::function<void()> openMiniPoker)
    : root_(AddScene(parent, "NodeBtnMiniGame.csb", kFirstPosition, layer::kMiniGames)),
      menu_(root_.Get("minigame_bg")),
      mainClock_(root_.Get("Button_1/clock_bg")),
      menuClock_(menu_.Get("Button_2/clock_bg")),
      mainSeconds_(mainClock_.Get<Label>("Text")),
      menuSeconds_(menuClock_.Get<Label>("Text")) {
    OnDrag(root_.Get<Widget>("Button_1"), root_, [this](TouchPhase phase, bool isTap) {
        if (phase == TouchPhase::Ended) OnBtnMiniGameClick(isTap);
    });
    OnTap(menu_.Get<Widget>("Button_2"), std::move(openTaiXiu));
    OnTap(menu_.Get<Widget>("Button_3"), std::move(openMiniPoker));
}

void CGrBtnMiniGame::Show() {
    root_.SetVisible(true);
    menu_.SetVisible(false);
}

void CGrBtnMiniGame::Hide() {
    root_.SetVisible(false);
}

void CGrBtnMiniGame::ShowClock(int seconds) {
    PlaceClock();
    mainSeconds_.SetText(std::to_string(seconds));
    menuSeconds_.SetText(mainSeconds_.Text());
}

void CGrBtnMiniGame::OnBtnMiniGameClick(bool isTap) {
    CSound::PlaySound("sound/click.mp3");
    if (isTap) {
        CSound::PlaySound("sound/click.mp3");
        menu_.SetVisible(!menu_.IsVisible());
        // Has to follow the flip, since it reads the menu's new visibility.
        PlaceClock();
    }
    // A drag may end anywhere on the screen. Let go at {20, 300}, the button comes to rest at {68,
    // 300}.
    root_.SetPosition(NearestPointIn(kIconArea, root_.Position()));
}

// While the menu is open, the clock sits on its Tài Xỉu entry.
void CGrBtnMiniGame::PlaceClock() {
    mainClock_.SetVisible(!menu_.IsVisible());
    menuClock_.SetVisible(menu_.IsVisible());
}
