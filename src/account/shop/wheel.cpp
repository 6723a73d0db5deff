#include "account/shop/wheel.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "account/shop/price_text.h"
#include "core/messages/packet_handler.h"
#include "core/state/lobby.h"
#include "platform/scene/label.h"
#include "platform/widgets/widget.h"
#include "ui/gui.h"
#include "ui/widgets/tap.h"

using platform::Label;
using platform::Widget;
namespace act = platform::act;

namespace {

constexpr platform::Vec2 kStripStart{90.5F, -1210};
constexpr platform::Vec2 kStripEnd{90.5F, 1550};
constexpr float kScrollSeconds = 2.5F;
constexpr float kRestSeconds = 1;

constexpr double kPrizeStep = 1000;
// From nothing to ten steps.
constexpr std::array kPrizeLabels{"Text_4",     "Text_4_0",   "Text_4_0_0", "Text_4_0_1",
                                  "Text_4_0_2", "Text_4_0_3", "Text_4_0_4", "Text_4_0_5",
                                  "Text_4_0_6", "Text_4_0_7", "Text_4_0_8"};

std::string SpinsLeftText(int spins) {
    return fmt::format("Bạn có {} lượt quay", spins);
}

void OnPrizeShown(double prize) {
    CGui::Inst().ShowPopupOk(prize == 0
                                 ? "Chúc bạn may mắn lần sau!"
                                 : "Chúc mừng bạn vừa nhận được \n " + CCommon::GoldFormat(prize) + " Xu");
}

}  // namespace

CGrFreeXu::CGrFreeXu(platform::Node& parent)
    : CGrPopup(parent, "LayerFreeXu.csb"),
      panel_(Root().Get("Image_1_0")),
      spinButton_(Root().Get<Widget>("ButtonClose2")),
      spinsLeft_(Root().Get<Label>("Text_1000")),
      prizeText_(Root().Get<Label>("Text_31")),
      strip_(Root().Get("Panel_2/number_4")),
      prizeStep_(kPrizeStep) {
    Root().SetZOrder(layer::kAccount);
    OnTap(Root().Get<Widget>("ButtonClose"), [this] { OnButtonCloseClick(); });
    OnTap(spinButton_, [this] { OnButtonTopExp(); });
}

void CGrFreeXu::Show() {
    CreditPrize();
    Open(panel_);
    UpdateInfo();
}

void CGrFreeXu::OnButtonCloseClick() {
    CreditPrize();
    Hide();
}

void CGrFreeXu::Abandon() {
    awaitingAnswer_ = false;
    uncredited_.reset();
    Hide();
}

void CGrFreeXu::UpdateInfo() {
    const bool maySpin = CLobby::Inst().me.freeSpinsUsed == 0 && !awaitingAnswer_;
    spinButton_.SetAvailable(maySpin);
    spinsLeft_.SetText(SpinsLeftText(maySpin ? 1 : 0));
    prizeText_.SetText("");
    strip_.StopActions();
    strip_.SetPosition(kStripStart);
    UpdatePrizes();
}

void CGrFreeXu::UpdatePrizes() {
    const int ratio = CGlobal::Inst().displayRatio;
    prizeStep_ = AtRatio(kPrizeStep, ratio);
    strip_.Get("number_4_0").SetVisible(ratio == 1);
    strip_.Get("number_4_1").SetVisible(ratio != 1);
    for (int steps = 0; steps < std::ssize(kPrizeLabels); ++steps) {
        panel_.Get<Label>(kPrizeLabels[steps]).SetText(PriceText(steps * kPrizeStep));
    }
}

void CGrFreeXu::OnButtonTopExp() {
    spinButton_.SetAvailable(false);
    awaitingAnswer_ = true;
    CPacketHandler::Inst().RequestFreeXu();
}

void CGrFreeXu::Refuse() {
    awaitingAnswer_ = false;
    CGui::Inst().ShowPopupOk("Quay số nhận Xu Free lỗi!");
}

void CGrFreeXu::StartQuay(double prize) {
    CreditPrize();
    awaitingAnswer_ = false;
    uncredited_ = prize;
    balanceStamp_ = NewestStamp();
    if (!IsShow()) return CreditPrize();

    strip_.StopActions();
    strip_.SetPosition(kStripStart);
    strip_.Run(act::Sequence(act::MoveTo(kScrollSeconds, kStripEnd),
                             act::Call([=, this] { OnStripStopped(prize); }), act::Delay(kRestSeconds),
                             act::Call([=] { OnPrizeShown(prize); })));
}

void CGrFreeXu::OnStripStopped(double prize) {
    prizeText_.SetText(fmt::format("+{} Xu", CCommon::GoldFormat(prize)));
    CreditPrize();
    strip_.SetY(WheelStop(prize, prizeStep_));
    spinsLeft_.SetText(SpinsLeftText(0));
}

void CGrFreeXu::CreditPrize() {
    const std::optional<double> prize = std::exchange(uncredited_, std::nullopt);
    if (!prize) return;
    CLobbyClient& me = CLobby::Inst().me;
    me.freeSpinsUsed = CCommon::ToInt(me.freeSpinsUsed + 1.0);
    if (IsNewest(balanceStamp_)) SetAccountGold(me.gold + *prize);
}
