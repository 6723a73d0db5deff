/*
 * Switches the nodes in the middle of the panel to match the round. Reset, ShowStage and Update
 * each begin with HideResult and then show again what the state in CTaiXiuGame allows, so nothing
 * of the previous round lingers. The dice are drawn by ShowXucXacId, whether or not the bowl lies
 * on them, while the sum and the lights wait for Reveal. Lifting the bowl or switching peek mode
 * also sends a request through CPacketHandler.
 */
#include "games/taixiu/dice_area.h"

#include <cmath>

#include <fmt/core.h>

#include "core/messages/packet_handler.h"
#include "core/state/global.h"
#include "games/floating/drag.h"
#include "games/shared/page.h"
#include "games/taixiu/game.h"
#include "platform/scene/frame_sheet.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "ui/widgets/tap.h"

namespace act = platform::act;
using platform::Label;
using platform::Node;
using platform::Widget;
using taixiu::Stage;

namespace {

constexpr platform::Vec2 kBowlRest{335, 231};
// The distance is measured in a straight line from kBowlRest and must be exceeded. At (455, 391)
// the bowl is off by 120 and 160, which is exactly 200 and not yet enough.
constexpr float kBowlLiftedBeyond = 200;

constexpr platform::Vec2 kShakingPosition{105.5F, 113.5F};
constexpr float kShakingScale = 1.4F;
constexpr int kShakingFrames = 39;
constexpr float kSecondsPerFrame = 0.05F;

constexpr float kLightDegreesPerFrame = 2;

// In these stages the dice in CTaiXiuGame do not belong to a result that may be drawn, so Update
// hides the bowl and stops there.
bool HasNoDiceYet(Stage stage) {
    return stage == Stage::kWaiting || stage == Stage::kShaking || stage == Stage::kBetting;
}

}  // namespace

CGrTaiXiuDiceArea::CGrTaiXiuDiceArea(Node& panel)
    : area_(panel.Get("tx_open_27")),
      sumClock_(area_.Get("clock_bg")),
      bettingTime_(area_.Get<Label>("Text_6_0")),
      resultTimePlate_(area_.Get("tx_time_46")),
      resultTime_(area_.Get<Label>("Text_6")),
      taiLight_(panel.Get("tx_tai_3")),
      xiuLight_(panel.Get("tx_xiu_4")),
      bowl_(panel.Get<Widget>("Button_13_1")),
      turnPeekOn_(panel.Get<Widget>("Button_13_0")),
      turnPeekOff_(panel.Get<Widget>("Button_13")),
      dice_{&panel.Get("FileNode_1"), &panel.Get("FileNode_2"), &panel.Get("FileNode_3")},
      shaking_(area_.Add<platform::Sprite>()) {
    const platform::FrameSheet sheet("res/animation/xucxac.plist");
    for (int frame = 1; frame <= kShakingFrames; ++frame)
        frames_.push_back(sheet.Frame(fmt::format("xucxac_{:02}.png", frame)));
    shaking_.SetPicture(frames_.front());
    shaking_.SetPosition(kShakingPosition);
    shaking_.SetScale(kShakingScale);

    OnTap(turnPeekOn_, [this] { SetPeekMode(true); });
    OnTap(turnPeekOff_, [this] { SetPeekMode(false); });
    // Dragging the bowl away does not reveal anything by itself; it asks the server, and
    // ProcessTaiXiuOpen then opens the round.
    OnDrag(bowl_, bowl_, [this](platform::TouchPhase phase, bool) {
        const bool lifted = (bowl_.Position() - kBowlRest).Length() > kBowlLiftedBeyond;
        if (phase == platform::TouchPhase::Moved && lifted) CPacketHandler::Inst().RequestTaiXiuOpen();
    });
}

void CGrTaiXiuDiceArea::Reset(const CTaiXiuGame& game) {
    HideResult();
    shaking_.SetVisible(false);
    bowl_.SetPosition(kBowlRest);
    bowl_.SetVisible(game.stage == Stage::kResult && game.peekMode);
    bettingTime_.SetVisible(game.stage != Stage::kShaking && game.stage != Stage::kResult);
    ShowPeekMode(game.peekMode);
}

// The bowl appears at the result stage even without peek mode. CTaiXiuGame::ProcessTaiXiuStage
// calls ProcessOpen right afterwards when the round is not under the bowl.
void CGrTaiXiuDiceArea::ShowStage(const CTaiXiuGame& game) {
    HideResult();
    bettingTime_.SetVisible(game.stage == Stage::kBetting);
    bowl_.SetVisible(game.stage == Stage::kResult);
    // A lifted bowl is put back when the next round starts waiting, so it covers the dice again at
    // the next result.
    if (game.stage == Stage::kWaiting) bowl_.SetPosition(kBowlRest);
    if (game.stage == Stage::kResult) ShowXucXacId(game.dice);
}

void CGrTaiXiuDiceArea::Update(const CTaiXiuGame& game) {
    HideResult();
    if (HasNoDiceYet(game.stage)) return bowl_.SetVisible(false);
    ShowXucXacId(game.dice);
    // The dice are already drawn at this point, but the sum and the winning light must stay hidden
    // because they would give the result away.
    if (game.IsUnderBowl()) return bowl_.SetVisible(true);
    Reveal(game.dice);
}

// Shows the sum and the light but does not draw the dice, so these must have been drawn before. A
// sum of 0 means there are no dice values, and then neither light goes on.
void CGrTaiXiuDiceArea::Reveal(const taixiu::Dice& dice) {
    const long long sum = taixiu::Sum(dice);
    bowl_.SetVisible(false);
    SetLabel(sumClock_, "Text", std::to_string(sum));
    ShowSumAndTime(true);
    taiLight_.SetVisible(taixiu::IsTai(sum));
    xiuLight_.SetVisible(sum > 0 && !taixiu::IsTai(sum));
}

void CGrTaiXiuDiceArea::PlayAnimation() {
    shaking_.SetVisible(true);
    // Stopping the running sequence first keeps a second call from leaving two of them, each with
    // its own OnFinishAnimation. One run of 39 frames at 0.05 seconds takes about 1.95 seconds.
    shaking_.StopActions();
    shaking_.Run(
        act::Sequence(act::Animate(frames_, kSecondsPerFrame), act::Call([this] { OnFinishAnimation(); })));
}

// Takes the dice and the peek mode from the shared game when the animation ends, so a change made
// while it ran still counts.
void CGrTaiXiuDiceArea::OnFinishAnimation() {
    const CTaiXiuGame& game = *CGlobal::Inst().taiXiu;
    if (game.peekMode) bowl_.SetVisible(true);
    ShowXucXacId(game.dice);
}

void CGrTaiXiuDiceArea::ShowSeconds(int seconds) {
    // Seconds are padded to two digits, so 7 reads 00:07. Both labels get the text because the
    // stage decides which of them is visible.
    bettingTime_.SetText(fmt::format("00:{:02}", seconds));
    resultTime_.SetText(bettingTime_.Text());
}

void CGrTaiXiuDiceArea::OnFrame() {
    for (Node* light : {&taiLight_, &xiuLight_}) {
        if (light->IsVisible())
            light->SetRotation(std::fmod(light->Rotation() + kLightDegreesPerFrame, 360.0F));
    }
}

// The choice takes effect here at once, without waiting for an answer, and IsUnderBowl follows it
// from then on.
void CGrTaiXiuDiceArea::SetPeekMode(bool on) {
    CGlobal::Inst().taiXiu->peekMode = on;
    ShowPeekMode(on);
    CPacketHandler::Inst().RequestTaiXiuOnOffNan(on);
}

void CGrTaiXiuDiceArea::ShowPeekMode(bool on) {
    turnPeekOn_.SetVisible(!on);
    turnPeekOff_.SetVisible(on);
}

void CGrTaiXiuDiceArea::ShowXucXacId(const taixiu::Dice& dice) {
    shaking_.SetVisible(false);
    for (size_t die = 0; die < dice.size(); ++die) {
        // A value that is no face is drawn as 1, so that a die never stands there without a
        // picture.
        const int shown = taixiu::IsFace(dice[die]) ? dice[die] : 1;
        dice_[die]->SetVisible(true);
        for (int face = 1; face <= taixiu::kDieFaces; ++face)
            dice_[die]->Get(fmt::format("Sprite_{}", face)).SetVisible(face == shown);
    }
}

void CGrTaiXiuDiceArea::ShowSumAndTime(bool shown) {
    sumClock_.SetVisible(shown);
    resultTimePlate_.SetVisible(shown);
    resultTime_.SetVisible(shown);
}

// Leaves the bowl, the betting countdown and the shaking animation alone; callers set those
// themselves.
void CGrTaiXiuDiceArea::HideResult() {
    ShowSumAndTime(false);
    for (Node* die : dice_) die->SetVisible(false);
    taiLight_.SetVisible(false);
    xiuLight_.SetVisible(false);
}
