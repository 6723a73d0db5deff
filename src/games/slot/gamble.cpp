/*
 * Plays the rounds by sending the choice and waiting for the answer. Pick sends a card with the
 * stake, Showx2Select shows the outcome and sets the next stake, and the player then continues
 * with OfferCards or stops. When no further round is possible, closing_ runs for 2 s and OnFrame
 * closes the panel.
 */
#include "games/slot/gamble.h"

#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "games/slot/spin.h"
#include "platform/scene/label.h"
#include "platform/widgets/widget.h"
#include "ui/widgets/tap.h"

using platform::Label;
using platform::Node;
using platform::Vec2;
using platform::Widget;

namespace {

constexpr Vec2 kCard1Pos{586, 377};
constexpr Vec2 kCard2Pos{945, 377};
constexpr float kClosingSeconds = 2;

}  // namespace

CGrSlotGamble::CGrSlotGamble(Node& panel, Widget& opener)
    : panel_(panel),
      opener_(opener),
      card1_(panel.Get<Widget>("Button_22")),
      card2_(panel.Get<Widget>("Button_22_0")),
      stop_(panel.Get<Widget>("Button_25")),
      continue_(panel.Get<Widget>("Button_28")),
      winningFace_(panel.Get("Sprite_728")),
      losingFace_(panel.Get("Sprite_728_0")),
      wonMark_(panel.Get("Sprite_730")),
      lostMark_(panel.Get("Sprite_730_0")) {
    OnTap(card1_, [this] { Pick(1); });
    OnTap(card2_, [this] { Pick(2); });
    OnTap(continue_, [this] { OfferCards(); });
    OnTap(stop_, [this] {
        // Disabling the button keeps a second tap from sending the request again. The panel itself
        // stays open here.
        stop_.SetAvailable(false);
        CPacketHandler::Inst().RequestSlotGamex2(slot::kGambleStop, 0);
    });
}

void CGrSlotGamble::Open(double stake) {
    SetStake(stake);
    OfferCards();
    stop_.SetAvailable(true);
    panel_.SetVisible(true);
}

void CGrSlotGamble::Close() {
    closing_.Stop();
    panel_.SetVisible(false);
    opener_.SetAvailable(false);
}

void CGrSlotGamble::OnFrame(float dt) {
    if (closing_.RunsOut(dt)) Close();
}

void CGrSlotGamble::OfferCards() {
    continue_.SetAvailable(false);
    for (Widget* card : {&card1_, &card2_}) {
        card->SetVisible(true);
        card->SetAvailable(true);
    }
    for (Node* outcome : {&winningFace_, &losingFace_, &wonMark_, &lostMark_}) outcome->SetVisible(false);
}

void CGrSlotGamble::Pick(int card) {
    // OfferCards has already disabled the continue button, so nothing more can be sent until the
    // answer comes.
    for (Widget* button : {&card1_, &card2_, &stop_}) button->SetAvailable(false);
    CPacketHandler::Inst().RequestSlotGamex2(card, stake_);
}

void CGrSlotGamble::Showx2Select(int card, bool won, double amount, int doubling) {
    // The winning face belongs on the first card if card 1 won or card 2 lost: for card 2 and a
    // loss, false == false gives true.
    const bool firstWins = (card == 1) == won;
    winningFace_.SetPosition(firstWins ? kCard1Pos : kCard2Pos);
    losingFace_.SetPosition(firstWins ? kCard2Pos : kCard1Pos);
    for (Node* outcome : {&winningFace_, &losingFace_, won ? &wonMark_ : &lostMark_})
        outcome->SetVisible(true);
    card1_.SetVisible(false);
    card2_.SetVisible(false);
    SetStake(won ? amount : 0);

    // A win in the last round ends the game as a loss does.
    const bool goesOn = won && doubling != slot::kLastDoubling;
    stop_.SetAvailable(goesOn);
    continue_.SetAvailable(goesOn);
    if (!goesOn) closing_.Start(kClosingSeconds);
}

void CGrSlotGamble::SetStake(double stake) {
    stake_ = stake;
    panel_.Get<Label>("Button_26/Text_2").SetText(CCommon::GoldFormat(stake));
    // The prize shown is twice the stake less the fee: with a fee of 0.02, a stake of 1000 would
    // show 1980.
    panel_.Get<Label>("Button_27/Text_2_0")
        .SetText(CCommon::GoldFormat(2 * stake - slot::kGambleFee * stake));
}
