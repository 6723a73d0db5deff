/*
 * Turns a spinner and counts down while the popup is shown, and hands over to the retry popup at
 * zero.
 */
#include "ui/popups/wait_popup.h"

#include <cmath>

#include "platform/scene/label.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"

namespace {

constexpr float kTimeOutSeconds = 10;
constexpr float kDegreesPerSecond = 100;
constexpr float kFullTurn = 360;

}  // namespace

CGrPopupLoading::CGrPopupLoading(platform::Node& layer)
    : CGrPopup(layer, "LayerPopupLoading.csb"),
      text_(Root().Get<platform::Label>("TextContent")),
      spinner_(Root().Get("spinner_1")) {}

void CGrPopupLoading::Show(const std::string& text) {
    text_.SetText(text);
    timeOut_.Start(kTimeOutSeconds);
    Open();
}

void CGrPopupLoading::OnFrame(float dt) {
    // A hidden wait must not time out.
    if (!IsShow()) return;
    // Keeps the angle under a full turn: 350 degrees plus 0.2 seconds gives 370, which becomes 10.
    spinner_.SetRotation(std::fmod(spinner_.Rotation() + kDegreesPerSecond * dt, kFullTurn));
    if (timeOut_.RunsOut(dt)) CGui::Inst().Popups().ShowPopupRetry("Lỗi mạng, vui lòng kết nối lại");
}
