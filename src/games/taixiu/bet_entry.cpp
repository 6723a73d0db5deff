/*
 * Takes a bet on one of two sides: the player picks a side, builds the amount with keys, and OK
 * sends both to the server. side_ and amount_ hold the entry in progress, and SetAmount keeps the
 * labels in step with them. Picking a side starts from zero, and sending or cancelling empties the
 * entry again. A refused bet puts its reason on the message line and is not sent.
 */
#include "games/taixiu/bet_entry.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "games/floating/stake.h"
#include "games/shared/page.h"
#include "games/taixiu/game.h"
#include "platform/widgets/widget.h"
#include "ui/gui.h"
#include "ui/widgets/motion.h"
#include "ui/widgets/tap.h"
#include "ui/widgets/text_report.h"

using platform::Node;
using platform::Widget;
using taixiu::Side;

namespace {

constexpr const char* kPrompt = "Đặt cược";
constexpr const char* kNotBetting = "Không phải trạng thái Đặt Cửa";

// Where the main panel leaves room for the keys below it.
constexpr float kLeftmost = 325;
constexpr float kRightmost = 810;
constexpr float kLowest = 350;
constexpr float kMoveSeconds = 0.1F;

// All three widgets pick the side when tapped; amountButton also carries the amount entered.
struct SideWidgets {
    Side side;
    const char* button;
    const char* area;
    const char* amountButton;
};
constexpr SideWidgets kSides[] = {{Side::kTai, "Button_6", "Panel_Tai", "Button_5"},
                                  {Side::kXiu, "Button_9", "Panel_Xiu", "Button_5_0"}};

// A quick key adds its value to the amount, while a pad key's value goes to taixiu::PressKey.
struct Key {
    const char* name;
    int value;
};
constexpr Key kQuickKeys[] = {{"Button_8", 1'000},       {"Button_8_0", 5'000},    {"Button_8_1", 10'000},
                              {"Button_8_2", 50'000},    {"Button_8_3", 100'000},  {"Button_8_5", 500'000},
                              {"Button_8_6", 1'000'000}, {"Button_8_7", 5'000'000}};
constexpr Key kPadKeys[] = {{"Button_8", 1},
                            {"Button_8_0", 2},
                            {"Button_8_1", 3},
                            {"Button_8_2", 4},
                            {"Button_8_2_0", 5},
                            {"Button_8_2_1", 6},
                            {"Button_8_3", 7},
                            {"Button_8_5", 8},
                            {"Button_8_6", 9},
                            {"Button_8_7", 0},
                            {"Button_8_7_0", taixiu::kKeyThousand},
                            {"Button_8_7_1", taixiu::kKeyDelete}};

const CTaiXiuGame& Game() {
    return *CGlobal::Inst().taiXiu;
}

// A player can add to the side he has already bet on, but can't bet on the other one while that
// stands.
std::optional<std::string> RefuseSide(Side side) {
    if (Game().stage != taixiu::Stage::kBetting) return kNotBetting;
    if (side == Side::kTai && Game().xiu.own > 0) return "Bạn đã Đặt Xỉu, không đặt được Tài";
    if (side == Side::kXiu && Game().tai.own > 0) return "Bạn đã Đặt Tài, không đặt được Xỉu";
    return std::nullopt;
}

}  // namespace

CGrTaiXiuBetEntry::CGrTaiXiuBetEntry(Node& panel, CGrTextReport& messageLine)
    : panel_(panel),
      messageLine_(messageLine),
      amountPanel_(panel.Get("Bg_Button")),
      quickKeys_(amountPanel_.Get("Panel_BTN")),
      numberPad_(amountPanel_.Get("Panel_NUM")) {
    for (const SideWidgets& widgets : kSides) {
        for (const char* name : {widgets.button, widgets.area, widgets.amountButton})
            OnTap(panel.Get<Widget>(name), [this, side = widgets.side] { PickSide(side); });
    }
    BindKeys();
    numberPad_.SetVisible(false);
    Clear();
}

void CGrTaiXiuBetEntry::BindKeys() {
    // The quick keys add up: 10'000 twice and 5'000 once make 25'000.
    for (const Key& key : kQuickKeys)
        OnTap(quickKeys_.Get<Widget>(key.name), [this, key] { SetAmount(amount_ + key.value); });
    for (const Key& key : kPadKeys)
        OnTap(numberPad_.Get<Widget>(key.name),
              [this, key] { SetAmount(taixiu::PressKey(amount_, key.value)); });

    OnTap(quickKeys_.Get<Widget>("Button_8_4"), [this] { OnBtnTaiXiuBetx2Click(); });
    for (Node* keys : {&quickKeys_, &numberPad_}) {
        OnTap(keys->Get<Widget>("Button_11"), [this] { OnBtnTaiXiuBetx2Click(); });
        OnTap(keys->Get<Widget>("Button_11_0"), [this] { OnBtnOKBetClick(); });
        OnTap(keys->Get<Widget>("Button_11_0_0"), [this] { Cancel(); });
    }
    OnTap(panel_.Get<Widget>("Button_7"), [this] {
        SetAmount(0);
        SetLabel(panel_, "Text_4_1_0", kPrompt);
    });
}

void CGrTaiXiuBetEntry::Clear() {
    Cancel();
    // Cancel has set side_ to none by now, so this makes both side buttons available again.
    LockSideButton();
}

void CGrTaiXiuBetEntry::Reset() {
    Clear();
    SetLabel(panel_, "Text_4_1_0", "0");
}

// Unlike the OK button, this asks even about an amount below the minimum, and leaves it to the server.
void CGrTaiXiuBetEntry::OfferUnconfirmedBet() const {
    // A text from MoneyRefusal means that the gold doesn't cover the amount, and then nothing is
    // asked. The confirmation is given the side and the amount along with its id.
    if (Game().stage != taixiu::Stage::kBetting || amount_ <= 0 || MoneyRefusal()) return;
    CGui::Inst().ShowPopupConfirm(
        fmt::format("Bạn chưa xác nhận đặt cửa {} - {} Xu\nBạn có muốn xác nhận đặt cửa?",
                    side_ == Side::kTai ? "Tài" : "Xỉu", CCommon::GoldFormat(amount_)),
        {.id = ConfirmId::kPlaceTaiXiuBet, .betSide = static_cast<int>(side_), .betAmount = amount_});
}

void CGrTaiXiuBetEntry::PickSide(Side side) {
    if (const auto refusal = RefuseSide(side)) return messageLine_.Show(*refusal);
    side_ = side;
    // side_ is set first, because SetAmount uses it to choose which button shows the amount and
    // which the prompt.
    SetAmount(0);
    amountPanel_.SetVisible(true);
    LockSideButton();

    const platform::Vec2 at = panel_.Position();
    // Moves the panel just far enough to make room for the keys: from (900, 200) it goes to (810,
    // 350), while a place within the limits stays as it is.
    CCommon::MoveTo(panel_, {std::clamp(at.x, kLeftmost, kRightmost), std::max(at.y, kLowest)}, kMoveSeconds);
}

void CGrTaiXiuBetEntry::OnBtnTaiXiuBetx2Click() {
    // The quick keys take the pad's state and the pad then takes the opposite, so one set shows at
    // a time. The amount starts again from zero.
    quickKeys_.SetVisible(numberPad_.IsVisible());
    numberPad_.SetVisible(!quickKeys_.IsVisible());
    SetAmount(0);
}

void CGrTaiXiuBetEntry::SetAmount(double amount) {
    amount_ = amount;
    for (const SideWidgets& widgets : kSides) {
        SetLabel(panel_.Get(widgets.amountButton), "Text_1",
                 widgets.side == side_ ? CCommon::GoldFormat(amount) : kPrompt);
    }
}

void CGrTaiXiuBetEntry::Cancel() {
    amountPanel_.SetVisible(false);
    // With no side, SetAmount puts the prompt on both buttons, so side_ must be cleared before it.
    side_ = Side::kNone;
    SetAmount(0);
}

void CGrTaiXiuBetEntry::OnBtnOKBetClick() {
    if (const auto refusal = Refusal()) return messageLine_.Show(*refusal);
    CPacketHandler::Inst().RequestTaiXiuBet(amount_, static_cast<int>(side_));
    // Clear wipes amount_ and side_, so the request has to go out first.
    Clear();
}

void CGrTaiXiuBetEntry::LockSideButton() {
    for (const SideWidgets& widgets : kSides)
        panel_.Get<Widget>(widgets.button).SetAvailable(widgets.side != side_);
}

// The first check that fails gives the text, so the order matters: 50 is refused for the minimum
// even if the player has less gold than that.
std::optional<std::string> CGrTaiXiuBetEntry::Refusal() const {
    if (Game().stage != taixiu::Stage::kBetting) return kNotBetting;
    if (amount_ == 0) return "Bạn chưa nhập tiền cược!";
    if (amount_ < taixiu::kMinimumBet) return "Số tiền cược phải >= 100!";
    return MoneyRefusal();
}

// With a table open, its spare gold is the limit, and no value from SpareGoldAt means that no bet
// can be placed during that game. Without a table, the limit is the lobby's gold. An amount equal
// to the limit passes.
std::optional<std::string> CGrTaiXiuBetEntry::MoneyRefusal() const {
    if (const CGameLogic* table = CGlobal::Inst().Logic()) {
        const std::optional<double> spare = SpareGoldAt(*table, Game().ownGold);
        if (!spare) return fmt::format("Không cược trong game {}!", CCommon::GetAppName(table->gameId));
        if (amount_ > *spare) return "Bạn không đủ tiền cược";
    } else if (amount_ > CLobby::Inst().me.gold) {
        return "Bạn không đủ tiền đặt cược!";
    }
    return std::nullopt;
}
