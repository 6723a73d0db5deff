// The table's controls, and what they check before they send. A control that is not the player's to use
// does nothing, and makes no sound. "Chương" and "cái" both mean the banker.

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/services/sound.h"
#include "games/xocdia/game.h"
#include "games/xocdia/table.h"
#include "platform/scene/label.h"
#include "platform/widgets/widget.h"
#include "ui/widgets/tap.h"

using namespace xocdia;
using platform::Widget;

namespace {

constexpr PerDoor<const char*> kDoorButtons{"Button_1",   "Button_1_0", "Button_3",
                                            "Button_3_0", "Button_3_1", "Button_3_2"};
// These two are in the order of kChipValues.
constexpr std::array kChipButtons{"Button_44", "Button_44_0", "Button_44_1", "Button_44_2"};
constexpr auto kSelectorPlaces =
    std::to_array<platform::Vec2>({{565.64f, 125}, {657.5f, 125}, {747.5f, 125}, {836.5f, 125}});
constexpr auto kSelector = "Sprite_15";

constexpr auto kApplyButton = "Button_16_0_0";
constexpr auto kCancelButton = "Button_7";
constexpr auto kDoubleButton = "Button_16";
constexpr std::array kBetButtons{kCancelButton, kDoubleButton};
constexpr std::array kSellButtons{"Button_15_0", "Button_15_1", "Button_16_0"};
// Goes with kSellButtons place by place: the button at an index sends the sale at the same index,
// so both must be reordered together.
constexpr std::array kSales{Sale::kChan, Sale::kLe, Sale::kCanTat};
constexpr std::array kBuyButtons{"Button_15_0_0", "Button_15_0_1"};  // by door

// Compared with the stage clock on the table. With exactly 5 seconds left a cancel still goes
// through; with 4.9 it is refused.
constexpr float kLastSecondsToCancel = 5;

void Click() {
    CSound::PlaySound("sound/click.mp3");
}

std::string ChipCaption(double value) {
    // The larger unit is tried first. 1,500,000 becomes "1.5M", while 5,000 is formatted as 5 and
    // gets a "K".
    if (value >= 1'000'000) return fmt::format("{:.1f}M", value / 1'000'000);
    if (value >= 1'000) return CCommon::GoldFormat(value / 1'000) + "K";
    return CCommon::GoldFormat(value);
}

}  // namespace

void CGrXocDia::BindButtons() {
    const auto bind = [this](const char* name, std::function<void()> handler) {
        // The tap itself stays silent here, because each handler first finds out whether the
        // control is the player's to use and then plays the click. The chip buttons below need no
        // such check.
        OnSilentTap(Root().Get<Widget>(name), std::move(handler));
    };
    bind(kApplyButton, [this] { OnButtonXinLamCai(); });
    bind(kCancelButton, [this] { OnButtonHuyCuoc(); });
    bind(kDoubleButton, [this] { OnButtonGapDoi(); });
    for (const Door door : kDoors) bind(kDoorButtons[door], [this, door] { OnButtonDoor(door); });
    for (const Door door : {kChan, kLe}) bind(kBuyButtons[door], [this, door] { OnButtonMua(door); });
    // The index is captured by value, since the loop variable is gone by the time a button is
    // tapped.
    for (std::size_t i = 0; i < kSales.size(); ++i)
        bind(kSellButtons[i], [this, i] { OnButtonBan(kSales[i]); });
    for (std::size_t i = 0; i < kChipButtons.size(); ++i) {
        OnTap(Root().Get<Widget>(kChipButtons[i]), [this, i] { SelectChip(i); });
    }
}

// --- Which controls show

void CGrXocDia::LabelChipButtons(double tableBet) {
    for (std::size_t i = 0; i < kChipButtons.size(); ++i) {
        auto& caption = Root().Get(kChipButtons[i]).Get<platform::Label>("Text_35");
        // Shows what a tap on a door would stake: the table's bet times the chip's value. It must
        // be called again if the table's bet changes.
        caption.SetText(ChipCaption(tableBet * kChipValues[i]));
    }
}

void CGrXocDia::SelectChip(std::size_t index) {
    // Stores the factor and not the amount. OnButtonDoor multiplies it by the table's bet, so 5 at
    // a table of 1,000 stakes 5,000.
    multiplier_ = kChipValues[index];
    Root().Get(kSelector).SetPosition(kSelectorPlaces[index]);
}

void CGrXocDia::ShowButtonXinLamCai(bool shown) {
    Root().Get(kApplyButton).SetVisible(shown);
}

void CGrXocDia::ShowButtonControl() {
    Root().Get(kSelector).SetVisible(true);
    SetShown(kChipButtons, true);
    SetShown(kBetButtons, true);
    ShowNoty("Xin mời đặt cược");
}

void CGrXocDia::ShowButtonControlSell() {
    // Clears the bet and buy buttons first, so that the banker sees the sale controls alone.
    HideAllButtonControl();
    SetShown(kSellButtons, true);
}

void CGrXocDia::HideButtonControlSell() {
    SetShown(kSellButtons, false);
}

void CGrXocDia::ShowButtonBuy(Door door) {
    // The list has two entries because only chẵn and lẻ can be sold; at() throws for a door beyond
    // them.
    Root().Get(kBuyButtons.at(door)).SetVisible(true);
}

void CGrXocDia::HideAllButtonControl() {
    SetShown(kBetButtons, false);
    SetShown(kSellButtons, false);
    SetShown(kBuyButtons, false);
}

void CGrXocDia::HideAllButtons() {
    HideAllButtonControl();
    ShowButtonXinLamCai(false);
    Root().Get(kSelector).SetVisible(false);
    SetShown(kChipButtons, false);
}

// --- What they do

bool CGrXocDia::IsBettingOpen(const CXocDiaGame& game) {
    if (game.stage == kStageBetting) return true;
    ShowNoty("Không phải thời gian đặt cược");
    return false;
}

bool CGrXocDia::CanAfford(CXocDiaGame& game, const Stakes& more) {
    // Takes the stakes that would be added, not those already laid. A known banker must have at
    // least Cover of them; without a banker this test falls away.
    if (const CXocDiaClient* banker = game.XocDiaGetBanker(); banker && banker->money < Cover(more)) {
        ShowNoty("Chương không đủ tiền cược");
        return false;
    }
    // The callers must have made sure that the local player has a record. Money equal to the sum
    // is enough: 150 covers stakes of 100 and 50.
    if (game.RecordOf(game.me)->money < Sum(more)) {
        ShowNoty("Bạn không đủ tiền cược");
        return false;
    }
    return true;
}

void CGrXocDia::OnButtonXinLamCai() {
    CXocDiaGame* game = Game();
    if (!game || !game->IsBettor()) return;
    Click();
    const double needed = kBetsToBank * game->bet;
    if (game->me->gold < needed)
        return ShowNoty(fmt::format("Bạn không đủ {} để làm chương", CCommon::GoldFormat(needed)));
    game->RequestXinLamCai();
    // Hidden at once, without waiting for the answer, so that one tap sends one application.
    ShowButtonXinLamCai(false);
}

void CGrXocDia::OnButtonDoor(Door door) {
    CXocDiaGame* game = Game();
    if (!game || !game->IsPlaying() || !game->RecordOf(game->me)) return;
    if (game->me->banker) return ShowNoty("Chương không thể đặt cược");
    Stakes stakes{};
    stakes[door] = multiplier_ * game->bet;
    // The stage is checked first, so a tap outside the betting gives that one notice and no word
    // about money. Nothing is booked here: the bet shows when the server's message arrives.
    if (IsBettingOpen(*game) && CanAfford(*game, stakes)) game->RequestCallBet(door, stakes[door]);
}

void CGrXocDia::OnButtonHuyCuoc() {
    CXocDiaGame* game = Game();
    if (!game || !game->IsBettor()) return;
    Click();
    if (!IsBettingOpen(*game)) return;
    if (clock_.Remaining() < kLastSecondsToCancel) return ShowNoty("Thời gian < 5s, không thể huỷ cược");
    game->RequestHuyCuoc();
}

void CGrXocDia::OnButtonGapDoi() {
    CXocDiaGame* game = Game();
    // Null for a viewer and for the banker as well as without a game, so the one test below covers
    // all these cases.
    const CXocDiaClient* own = game && game->IsBettor() ? game->RecordOf(game->me) : nullptr;
    if (!own) return;
    Click();
    // Doubling adds as much as already lies there, so the present bets are the extra stakes to be
    // paid for.
    if (IsBettingOpen(*game) && CanAfford(*game, own->bets)) game->RequestGapDoi();
}

void CGrXocDia::OnButtonBan(Sale sale) {
    CXocDiaGame* game = Game();
    if (!game || !game->IsPlaying() || !game->me->banker) return;
    Click();
    if (game->stage != kStageSelling) return ShowNoty("Không phải trạng thái mở bát");
    // The sale buttons stay until the server's answer, when ProcessXocDiaSell hides them.
    game->RequestSellBanker(sale);
}

void CGrXocDia::OnButtonMua(Door door) {
    CXocDiaGame* game = Game();
    const CXocDiaClient* own = game && game->IsBettor() ? game->RecordOf(game->me) : nullptr;
    if (!own) return;
    Click();
    // The buyer must be able to match everything on the door, whoever staked it: at a total of
    // 500, money of 400 is refused and 500 is enough.
    if (own->money < game->totals[door]) return ShowNoty("Bạn không đủ tiền để mua");
    game->RequestBuyClient(door == kChan ? Purchase::kChan : Purchase::kLe);
}
