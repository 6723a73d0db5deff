#include "tables/lieng/raise_popup.h"

#include <utility>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/state/global.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "rules/lieng/game.h"
#include "ui/gui.h"
#include "ui/widgets/pop_in.h"
#include "ui/widgets/tap.h"

namespace act = platform::act;

namespace {

constexpr std::string_view kPanelImage = "res/quorvel/01_splash/splash_popup_bg_content.png";
constexpr std::string_view kButtonImage = "res/quorvel/07_gameplay/banchoi_bt_02.png";
constexpr platform::Size kPanelSize{250, 400};
constexpr platform::Rect kPanelMiddle{18, 18, 30, 30};
constexpr platform::Size kButtonSize{160, 75};
constexpr float kButtonPitch = 80;
constexpr float kTitleSize = 20;
constexpr float kHeadingY = 377;
constexpr int kAboveSeats = layer::kTable + 1;

}  // namespace

CGrLiengPopup::CGrLiengPopup(platform::Node& parent)
    : root_(parent.Add<platform::Panel>(platform::kDesignSize)),
      panel_(root_.Add<platform::NineSlice>(kPanelImage, kPanelSize, kPanelMiddle)) {
    root_.SetName("RaisePopup");
    root_.SetZOrder(kAboveSeats);
    OnTap(root_, [this] { HideAnim(); });
    panel_.SetPosition(platform::kDesignSize.Center());
    panel_.Add<platform::Label>("Chọn mức tố", kTitleSize).SetPosition(kPanelSize.width / 2, kHeadingY);

    float y = kPanelSize.height;
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        auto& button = panel_.Add<platform::Button>(kButtonImage);
        y -= kButtonPitch;
        button.SetName(fmt::format("ButtonRaise{}", index));
        button.SetSliced();
        button.SetSize(kButtonSize);
        button.SetPosition(kPanelSize.width / 2, y);
        button.SetTitleSize(kTitleSize);
        OnTap(button, [this, index] { OnBetListClick(kMultiples[index]); });
        buttons_[index] = &button;
    }
    Hide();
}

void CGrLiengPopup::Show() {
    const double bet = CGlobal::Inst().Logic()->bet;
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->SetTitle(CCommon::GoldFormat(kMultiples[index] * bet));
    }
    open_ = true;
    root_.SetVisible(true);
    panel_.StopActions();
    panel_.SetScale(0);
    panel_.Run(act::BackOut(act::ScaleTo(kPopInSeconds, 1)));
}

void CGrLiengPopup::HideAnim() {
    if (!std::exchange(open_, false)) return;
    panel_.StopActions();
    panel_.SetScale(1);
    panel_.Run(act::Sequence(act::BackIn(act::ScaleTo(kPopInSeconds, 0)), act::Call([this] { Hide(); })));
}

void CGrLiengPopup::Hide() {
    open_ = false;
    root_.SetVisible(false);
}

void CGrLiengPopup::OnBetListClick(int multiple) {
    CLiengGame* game = CGlobal::Inst().LogicAs<CLiengGame>();
    if (!open_ || !game || game->bet < 0) return;
    game->RequestLiengCallBet(BetCode::kRaise, multiple * game->bet);
    HideAnim();
}
