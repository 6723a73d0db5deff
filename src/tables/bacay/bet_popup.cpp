/*
 * Runs the bet popup as two pages on one panel, a choice of side bet and a choice of amount, by
 * switching which buttons are visible. Show remembers the seat and the kind, and a tap on a kind
 * calls Show again with that kind to reach the amounts. A tap on an amount then turns the
 * remembered pair into a request to the game. The set of placed bets outlives each opening and is
 * emptied by Reset.
 */
#include "tables/bacay/bet_popup.h"

#include <fmt/core.h>

#include "core/state/global.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"
#include "rules/bacay/game.h"
#include "tables/bacay/bet_button.h"
#include "ui/widgets/add_at.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/tap.h"

using bacay::SideBetKind;
using platform::Button;

namespace {

constexpr platform::Size kPanelSize{250, 360};
constexpr float kContributionY = 160;
constexpr float kFrontierY = 240;

struct Amount {
    int multiplier;  // of the table bet
    float y;
};
// The amounts share the panel with the kind buttons and overlap them in height, which works
// because Show never makes both groups visible.
constexpr Amount kAmounts[] = {{1, 295}, {5, 215}, {10, 135}, {20, 55}};
constexpr float kStickX = 50;
constexpr float kAmountX = 120;
constexpr float kAmountWidth = 80;
constexpr float kAmountSize = 30;

// Finds who sits at the seat now and plays in this round. It returns null for an empty seat and
// for a player who is not in the round.
const CGameClient* FindPlayerAt(const CBaCayGame& game, int seat) {
    for (const CGameClient& player : game.Players()) {
        if (game.SeatOf(player) == seat && game.RecordOf(player).inRound) return &player;
    }
    return nullptr;
}

}  // namespace

CGrBaCayPopup::CGrBaCayPopup(platform::Node& parent) : CGrAmountPopup(parent, "BetPopup", kPanelSize) {
    AddKindButton(SideBetKind::kContribution, "ButtonContribute", "Ké cửa", kContributionY);
    AddKindButton(SideBetKind::kFrontier, "ButtonFrontier", "Cược biên", kFrontierY);
    for (const Amount& amount : kAmounts) AddAmountButton(amount.multiplier, amount.y);
}

void CGrBaCayPopup::AddKindButton(SideBetKind kind, const char* name, const char* title, float y) {
    Button& button = bacay::AddBetButton(Panel(), name, {kPanelSize.Center().x, y});
    button.SetTitle(title);
    // The seat is read when the tap comes, so one button serves whichever seat the popup was last
    // opened for.
    OnTap(button, [this, kind] { Show(seat_, kind); });
    kindButtons_.emplace_back(kind, &button);
}

void CGrBaCayPopup::AddAmountButton(int multiplier, float y) {
    Button& button =
        bacay::AddBetButton(Panel(), fmt::format("ButtonTimes{}", multiplier), {kPanelSize.Center().x, y});
    const float middle = button.Height() / 2;
    AddAt<platform::Sprite>(button, "Stick", {kStickX, middle});
    auto& label = AddAt<platform::Label>(button, "Multiplier", {kAmountX, middle},
                                         fmt::format("x {}", multiplier), kBoldFont, kAmountSize);
    label.SetSize({kAmountWidth, 0});
    OnTap(button, [this, multiplier] { OnBetListClick(multiplier); });
    amountButtons_.push_back(&button);
}

void CGrBaCayPopup::Show(int seat, std::optional<SideBetKind> kind) {
    seat_ = seat;
    kind_ = kind;
    // Seat 0 skips the first page, since side bets are made with other players. For seat 3 the
    // amounts appear only once a kind is given.
    const bool offersAmounts = seat == 0 || kind;
    for (const auto& [offered, button] : kindButtons_) {
        button->SetVisible(!offersAmounts);
        // A kind already placed with this seat stays visible but cannot be used. The same kind
        // with another seat is a separate entry.
        button->SetAvailable(!placed_.contains({offered, seat}));
    }
    for (Button* button : amountButtons_) {
        button->SetVisible(offersAmounts);
        // The popup is shared by all seats, so the sticks are recoloured at each opening.
        button->Get<platform::Sprite>("Stick").SetImage(bacay::GetSeatImage(seat, "stick"));
    }
    // The side bets name themselves, but "x 5" alone does not say what it is.
    Open(offersAmounts ? "Chọn mức cược" : "");
}

void CGrBaCayPopup::Reset() {
    placed_.clear();
    Hide();
}

// A player who sat down after the round began is not in it, and there is no bet to make with him. The popup
// closes all the same, or the amounts would stay up and do nothing.
void CGrBaCayPopup::OnBetListClick(int multiplier) {
    CBaCayGame* game = CGlobal::Inst().LogicAs<CBaCayGame>();
    if (const CGameClient* player = game ? FindPlayerAt(*game, seat_) : nullptr) {
        // The multiplier counts table bets: with a table bet of 500, "x 5" asks for 2500.
        const double amount = multiplier * game->bet;
        if (kind_ == SideBetKind::kContribution) {
            game->RequestBaCayBetContribute(amount, *player);
        } else if (kind_ == SideBetKind::kFrontier) {
            game->RequestBaCayBetFrontier(amount, *player);
        } else if (player == game->me && game->RecordOf(*player).bet != amount) {
            game->RequestBaCaySetBetGold(amount);
        }
    }
    HideAnim();
}
