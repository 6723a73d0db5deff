#include "tables/bacay/bet_popup.h"

#include <fmt/core.h>

#include "core/state/global.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"
#include "rules/bacay/game.h"
#include "tables/bacay/bet_button.h"
#include "ui/gui.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/pop_in.h"
#include "ui/widgets/tap.h"

using bacay::SideBetKind;
using platform::Button;
namespace act = platform::act;

namespace {

constexpr platform::Size kPanelSize{250, 360};
constexpr platform::Rect kPanelMiddle{18, 18, 30, 30};

struct Amount {
    int multiplier;  // of the table bet
    float y;
};
constexpr Amount kAmounts[] = {{1, 295}, {5, 215}, {10, 135}, {20, 55}};
constexpr float kStickX = 50;
constexpr float kAmountX = 120;
constexpr float kAmountWidth = 80;
constexpr float kAmountSize = 30;

platform::Widget& AddPanel(platform::Node& root) {
    auto& panel = root.Add<platform::Image>("res/quorvel/01_splash/splash_popup_bg_content.png");
    panel.SetSize(kPanelSize);
    panel.SetSliced(kPanelMiddle);
    panel.SetPosition(platform::kDesignSize.Center());
    return panel;
}

const CGameClient* FindPlayerAt(const CBaCayGame& game, int seat) {
    for (const CGameClient& player : game.Players()) {
        if (game.SeatOf(player) == seat && game.RecordOf(player).inRound) return &player;
    }
    return nullptr;
}

}  // namespace

CGrBaCayPopup::CGrBaCayPopup(platform::Node& parent)
    : root_(parent.Add<platform::Widget>(platform::kDesignSize)), panel_(AddPanel(root_)) {
    root_.SetName("BetPopup");
    root_.SetZOrder(layer::kTable + 1);  // over the seats
    OnTap(root_, [this] { HideAnim(); });

    AddKindButton(SideBetKind::kContribution, "ButtonContribute", "Ké cửa", 160);
    AddKindButton(SideBetKind::kFrontier, "ButtonFrontier", "Cược biên", 240);
    for (const Amount& amount : kAmounts) AddAmountButton(amount.multiplier, amount.y);
    Hide();
}

void CGrBaCayPopup::AddKindButton(SideBetKind kind, const char* name, const char* title, float y) {
    Button& button = bacay::AddBetButton(panel_, name, {kPanelSize.Center().x, y});
    button.SetTitle(title);
    OnTap(button, [this, kind] { Show(seat_, kind); });
    kindButtons_.emplace_back(kind, &button);
}

void CGrBaCayPopup::AddAmountButton(int multiplier, float y) {
    Button& button =
        bacay::AddBetButton(panel_, fmt::format("ButtonTimes{}", multiplier), {kPanelSize.Center().x, y});
    auto& stick = button.Add<platform::Sprite>();
    stick.SetName("Stick");
    stick.SetPosition(kStickX, button.Height() / 2);
    auto& label = button.Add<platform::Label>(fmt::format("x {}", multiplier), kBoldFont, kAmountSize);
    label.SetSize({kAmountWidth, 0});
    label.SetPosition(kAmountX, button.Height() / 2);
    OnTap(button, [this, multiplier] { OnBetListClick(multiplier); });
    amountButtons_.push_back(&button);
}

void CGrBaCayPopup::Show(int seat, std::optional<SideBetKind> kind) {
    seat_ = seat;
    kind_ = kind;
    const bool offersAmounts = seat == 0 || kind;
    for (const auto& [offered, button] : kindButtons_) {
        button->SetVisible(!offersAmounts);
        button->SetAvailable(!placed_.contains({offered, seat}));
    }
    for (Button* button : amountButtons_) {
        button->SetVisible(offersAmounts);
        button->Get<platform::Sprite>("Stick").SetImage(bacay::GetSeatImage(seat, "stick"));
    }

    root_.SetVisible(true);
    panel_.SetEnabled(true);
    panel_.StopActions();
    panel_.SetScale(0);
    panel_.Run(act::BackOut(act::ScaleTo(kPopInSeconds, 1)));
}

void CGrBaCayPopup::Hide() {
    root_.SetVisible(false);
}

// The shrinking buttons take no touches, or a double tap would bet twice.
void CGrBaCayPopup::HideAnim() {
    if (!panel_.IsEnabled()) return;
    panel_.SetEnabled(false);
    panel_.StopActions();
    panel_.Run(act::Sequence(act::BackIn(act::ScaleTo(kPopInSeconds, 0)), act::Call([this] { Hide(); })));
}

void CGrBaCayPopup::Reset() {
    placed_.clear();
    Hide();
}

void CGrBaCayPopup::OnBetListClick(int multiplier) {
    CBaCayGame* game = CGlobal::Inst().LogicAs<CBaCayGame>();
    const CGameClient* player = game ? FindPlayerAt(*game, seat_) : nullptr;
    if (!player) return;

    const double amount = multiplier * game->bet;
    if (kind_ == SideBetKind::kContribution) {
        game->RequestBaCayBetContribute(amount, *player);
    } else if (kind_ == SideBetKind::kFrontier) {
        game->RequestBaCayBetFrontier(amount, *player);
    } else if (player == game->me && game->RecordOf(*player).bet != amount) {
        game->RequestBaCaySetBetGold(amount);
    }
    HideAnim();
}
