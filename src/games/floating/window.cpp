/*
 * Builds the scene of a mini game's window and gives it a new z-order each time it is shown, also
 * when its logo is touched.
 */
#include "games/floating/window.h"

#include "games/floating/drag.h"
#include "ui/gui.h"
#include "ui/widgets/add_scene.h"

namespace {

constexpr int kMessageLineZOrder = 9;

}  // namespace

// The order of the members matters: the panel is looked up in root_, and the message line is built
// on panel_.
CGrFloatingWindow::CGrFloatingWindow(platform::Node& parent, std::string_view sceneFile,
                                     std::string_view panelName, platform::Vec2 messagePosition)
    : root_(AddScene(parent, sceneFile, {}, layer::kMiniGames)),
      panel_(root_.Get(panelName)),
      messageLine_(panel_, messagePosition, kMessageLineZOrder) {
    OnDrag(panel_.Get<platform::Widget>("BtnLogo"), panel_, [this](platform::TouchPhase phase, bool) {
        if (phase == platform::TouchPhase::Began) Show();
    });
}

void CGrFloatingWindow::Show() {
    root_.SetVisible(true);
    root_.SetZOrder(CGui::Inst().NextZOrder());
}

void CGrFloatingWindow::Hide() {
    root_.SetVisible(false);
}
