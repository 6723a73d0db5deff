/*
 * Offers a column of raises, each a fixed multiple of the table's bet. Show writes the amounts on
 * the buttons and opens the popup, and a tap sends the raise and closes it.
 */
#include "tables/lieng/raise_popup.h"

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/state/global.h"
#include "platform/widgets/button.h"
#include "rules/lieng/game.h"
#include "ui/widgets/add_at.h"
#include "ui/widgets/tap.h"

namespace {

constexpr std::string_view kButtonImage = "res/quorvel/07_gameplay/banchoi_bt_02.png";
constexpr platform::Size kPanelSize{250, 400};
constexpr platform::Size kButtonSize{160, 75};
constexpr float kButtonPitch = 80;
constexpr float kTitleSize = 20;

}  // namespace

CGrLiengPopup::CGrLiengPopup(platform::Node& parent) : CGrAmountPopup(parent, "RaisePopup", kPanelSize) {
    platform::Vec2 position{kPanelSize.Center().x, kPanelSize.height};
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        // Steps down from the panel's top edge of 400 before placing, so the first button is at
        // 320 and the second at 240.
        position.y -= kButtonPitch;
        auto& button =
            AddAt<platform::Button>(Panel(), fmt::format("ButtonRaise{}", index), position, kButtonImage);
        button.SetSliced();
        button.SetSize(kButtonSize);
        button.SetTitleSize(kTitleSize);
        OnTap(button, [this, index] { OnBetListClick(kMultiples[index]); });
        buttons_[index] = &button;
    }
}

void CGrLiengPopup::Show() {
    if (const CGameLogic* game = CGlobal::Inst().Logic()) {
        for (std::size_t index = 0; index < buttons_.size(); ++index) {
            // Written anew at each opening, because the bet can differ between games. Without a
            // game the old titles stay.
            buttons_[index]->SetTitle(CCommon::GoldFormat(kMultiples[index] * game->bet));
        }
    }
    Open();
}

void CGrLiengPopup::OnBetListClick(int multiple) {
    CLiengGame* game = CGlobal::Inst().LogicAs<CLiengGame>();
    // A negative bet sends nothing and leaves the popup open.
    if (!game || game->bet < 0) return;
    // Worked out from the bet at the time of the tap: a multiple of 2 on a bet of 500 asks for
    // 1000.
    game->RequestLiengCallBet(BetCode::kRaise, multiple * game->bet);
    HideAnim();
}
