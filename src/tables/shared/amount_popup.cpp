/*
 * Builds a full-size root with a centred panel and a heading in it, and takes them between hidden,
 * open and shrinking. The panel's enabled flag is the state: Open sets it, while HideAnim and Hide
 * clear it. The root stays visible a little longer, until the shrinking ends and Hide runs.
 */
#include "tables/shared/amount_popup.h"

#include <utility>

#include "platform/scene/label.h"
#include "platform/widgets/image.h"
#include "ui/gui.h"
#include "ui/widgets/add_at.h"
#include "ui/widgets/pop_in.h"
#include "ui/widgets/tap.h"

namespace act = platform::act;

namespace {

constexpr std::string_view kPanelImage = "res/quorvel/01_splash/splash_popup_bg_content.png";
constexpr platform::Rect kPanelMiddle{18, 18, 30, 30};
constexpr float kHeadingSize = 20;
constexpr float kHeadingDrop = 20;
constexpr int kAboveSeats = layer::kTable + 1;

platform::Widget& AddPanel(platform::Node& root, platform::Size size) {
    auto& panel = AddAt<platform::Image>(root, "AmountPanel", platform::kDesignSize.Center(), kPanelImage);
    panel.SetSize(size);
    panel.SetSliced(kPanelMiddle);
    return panel;
}

}  // namespace

// Each member is the parent of the next, so they must be built in this order.
CGrAmountPopup::CGrAmountPopup(platform::Node& parent, std::string name, platform::Size panelSize)
    : root_(parent.Add<platform::Widget>(platform::kDesignSize)),
      panel_(AddPanel(root_, panelSize)),
      heading_(AddAt<platform::Label>(
          panel_, "Heading", {panelSize.Center().x, panelSize.height - kHeadingDrop}, "", kHeadingSize)) {
    root_.SetName(std::move(name));
    root_.SetZOrder(kAboveSeats);
    OnTap(root_, [this] { HideAnim(); });
    Hide();
}

void CGrAmountPopup::Open(const std::string& heading) {
    heading_.SetText(heading);
    root_.SetVisible(true);
    panel_.SetEnabled(true);
    // This also drops the Hide that waits at the end of a running HideAnim, which would otherwise
    // close the popup just opened.
    panel_.StopActions();
    panel_.SetScale(0);
    panel_.Run(act::BackOut(act::ScaleTo(kPopInSeconds, 1)));
}

// The shrinking buttons take no touches, or a double tap would bet twice.
void CGrAmountPopup::HideAnim() {
    if (!panel_.IsEnabled()) return;
    panel_.SetEnabled(false);
    panel_.StopActions();
    // A tap during the growth cuts it short, and the panel then shrinks from its full size.
    panel_.SetScale(1);
    panel_.Run(act::Sequence(act::BackIn(act::ScaleTo(kPopInSeconds, 0)), act::Call([this] { Hide(); })));
}

void CGrAmountPopup::Hide() {
    panel_.SetEnabled(false);
    root_.SetVisible(false);
}
