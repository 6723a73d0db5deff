/*
 * Carries a spin from the tap to the payout. Lever and automatic mode both end in AttemptSpin,
 * which checks the gold and sends a request but starts no reels. StartQuay takes the answer, keeps
 * it in unrevealed_, books the balance after the stake and starts spinTime_. OnFrame derives the
 * reel stops from that countdown, hands the kept spin to Reveal and, in automatic mode, makes the
 * next attempt once the time is up.
 */
#include "games/minipoker/window.h"

#include <utility>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "games/floating/stake.h"
#include "platform/scene/frame_sheet.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"
#include "ui/widgets/tap.h"

namespace act = platform::act;
using platform::Vec2;
using platform::Widget;

namespace {

constexpr Vec2 kMessagePosition{262, 180};
constexpr Vec2 kJackpotPosition{212.96F, 307.08F};

constexpr Vec2 kLeverPosition{28, 75};
constexpr int kLeverFrames = 9;
constexpr float kSecondsPerLeverFrame = 0.05F;

constexpr float kSpinSeconds = 1.75F;
constexpr float kSecondsBetweenStops = 0.25F;

constexpr Vec2 kWinFrom{262.5F, 163};
constexpr Vec2 kHandNameFrom{262.5F, 215.1F};
constexpr Vec2 kRise{0, 70};
constexpr float kRiseSeconds = 3;

struct Level {
    int number;
    const char* button;
    const char* labelAtRatio1;
    const char* labelAtRatio10;
};
constexpr Level kLevels[] = {
    {1, "Button_1", "100", "500"}, {2, "Button_2", "1K", "5K"}, {3, "Button_3", "10K", "50K"}};

int StoppedColumns(float secondsLeft) {
    int stopped = 0;
    while (stopped < minipoker::kColumns &&
           secondsLeft < kSpinSeconds - kSecondsBetweenStops * static_cast<float>(stopped + 1))
        ++stopped;
    return stopped;
}

void ApplyBalance(int userId, double gold) {
    if (CGameLogic* table = CGlobal::Inst().Logic()) return SetSeatGold(*table, userId, gold);
    SetAccountGold(gold);
}

}  // namespace

CGrMiniPoker::CGrMiniPoker(platform::Node& parent)
    : CGrFloatingWindow(parent, "LayerMiniPoker.csb", "minipoker_bg", kMessagePosition),
      reels_(panel_),
      jackpot_(panel_, kJackpotPosition),
      pages_(root_, panel_, jackpot_),
      jackpotPicture_(panel_.Get("imgNoHu")),
      lever_(panel_.Get("Button_4").Add<platform::Sprite>()) {
    jackpotPicture_.SetVisible(false);

    const platform::FrameSheet sheet("res/animation/cangat.plist");
    lever_.SetPicture(sheet.Frame("1.png"));
    lever_.SetPosition(kLeverPosition);
    // Frame 1 is the lever at rest. The pull runs through frames 2 to 9, eight pictures of 0.05 s,
    // so 0.4 s in all.
    for (int frame = 2; frame <= kLeverFrames; ++frame)
        leverFrames_.push_back(sheet.Frame(fmt::format("{}.png", frame)));

    auto& lever = panel_.Get<platform::Button>("Button_4");
    lever.SetPressedZoom(false);
    OnTap(lever, [this] {
        if (TakesOrders()) AttemptSpin();
    });
    for (const Level& level : kLevels) {
        OnTap(panel_.Get<Widget>(level.button), [this, number = level.number] {
            if (TakesOrders()) ChooseLevel(number);
        });
    }
    OnTap(panel_.Get<Widget>("Button_5"), [this] {
        SetAutomatic(true);
        // During a spin the flag alone is enough, because OnFrame makes the next attempt when the
        // countdown ends.
        if (!spinTime_.IsRunning()) AttemptSpin();
    });
    OnTap(panel_.Get<Widget>("Button_55"), [this] { SetAutomatic(false); });
    OnTap(panel_.Get<Widget>("Button_40"), [this] { Hide(); });
}

void CGrMiniPoker::Open() {
    Show();
    ShowLevelLabels();
    MiniPokerResetGui();
    ChooseLevel(level_);
}

void CGrMiniPoker::OnLogOut() {
    SetAutomatic(false);
    spinTime_.Stop();
    unrevealed_.reset();
    reels_.Stop();
    pages_.HideAll();
}

void CGrMiniPoker::MiniPokerResetGui() {
    for (const char* label : {"Text_43", "Text_1"}) SetLabel(panel_, label, "");
    for (const char* label : {"Text_44", "Text_45"}) panel_.Get(label).SetVisible(false);
    jackpot_.Reset();
    // A spin goes on while the window is hidden, so reopening it must not replace the cards on the
    // moving reels.
    if (!spinTime_.IsRunning()) reels_.ShowAnyCards();
}

void CGrMiniPoker::ShowLevelLabels() {
    const int ratio = CGlobal::Inst().displayRatio;
    if (ratio != 1 && ratio != 10) return;
    for (const Level& level : kLevels)
        SetLabel(panel_.Get(level.button), "Text", ratio == 1 ? level.labelAtRatio1 : level.labelAtRatio10);
}

void CGrMiniPoker::ChooseLevel(int level) {
    level_ = level;
    for (const Level& each : kLevels) panel_.Get<Widget>(each.button).SetAvailable(each.number != level);
    CPacketHandler::Inst().RequestMiniPokerGame(level);
}

void CGrMiniPoker::ShowJackpot(int level, double jackpot) {
    // The answer may come after the player has moved on to another level, whose jackpot it would
    // overwrite.
    if (level != level_) return;
    SetLabel(panel_, "Text_43", CCommon::GoldFormat(jackpot));
    jackpot_.SetNumber(jackpot);
}

bool CGrMiniPoker::TakesOrders() {
    if (spinTime_.IsRunning()) messageLine_.Show("Đang quay ...");
    return !spinTime_.IsRunning() && !automatic_;
}

void CGrMiniPoker::SetAutomatic(bool on) {
    automatic_ = on;
    panel_.Get("Button_55").SetVisible(on);
    panel_.Get("Button_5").SetVisible(!on);
}

void CGrMiniPoker::AttemptSpin() {
    if (const auto refusal = Refusal()) {
        messageLine_.Show(*refusal);
        // Left on, the mode would have no countdown to trigger a further attempt, while
        // TakesOrders still refused the lever and the levels.
        return SetAutomatic(false);
    }
    lever_.StopActions();
    lever_.Run(act::Animate(leverFrames_, kSecondsPerLeverFrame));
    jackpotPicture_.SetVisible(false);
    CPacketHandler::Inst().RequestMiniPokerQuay(level_);
}

// Gives the message to show, or nothing when the spin can be asked for. Gold equal to the cost is
// enough.
std::optional<std::string> CGrMiniPoker::Refusal() const {
    const CGameLogic* table = CGlobal::Inst().Logic();
    const double accountGold = CLobby::Inst().me.gold;
    const std::optional<double> spare = table ? SpareGoldAt(*table, accountGold) : accountGold;
    // Only SpareGoldAt can leave this empty, so there is a table here to read the game from.
    if (!spare)
        return fmt::format("Không quay MiniPoker khi đang chơi game {}!", CCommon::GetAppName(table->gameId));
    if (Cost() > *spare) return "Bạn không đủ tiền cược";
    return std::nullopt;
}

void CGrMiniPoker::StartQuay(const minipoker::Spin& spin) {
    unrevealed_ = spin;
    SetLabel(panel_, "Text_1", fmt::format("#{}", spin.number));
    reels_.Start(spin.cards);
    spinTime_.Start(kSpinSeconds);
    balanceStamp_ = StampBalance();
    ApplyBalance(spin.userId, spin.goldAfterStake);
}

void CGrMiniPoker::OnFrame(float dt) {
    jackpot_.OnFrame();
    messageLine_.OnFrame(dt);
    if (!spinTime_.IsRunning()) return;

    spinTime_.Advance(dt);
    const int stopped = StoppedColumns(spinTime_.Remaining());
    reels_.Advance(dt, stopped);
    // The columns can stay stopped over several frames, so clearing the spin is what makes the win
    // appear and be booked just once.
    if (stopped == minipoker::kColumns && unrevealed_) {
        Reveal(*unrevealed_);
        unrevealed_.reset();
    }
    // The countdown is found stopped here only in the frame that ended it, since later frames
    // return above. Each spin thus leads to one attempt.
    if (!spinTime_.IsRunning() && automatic_) AttemptSpin();
}

void CGrMiniPoker::Reveal(const minipoker::Spin& spin) {
    if (spin.win > 0) {
        if (spin.win >= minipoker::kJackpotStakes * Cost()) jackpotPicture_.SetVisible(true);
        LetRise("Text_45", fmt::format(" +{} Xu", CCommon::GoldFormat(spin.win)), kWinFrom);
        LetRise("Text_44", std::string(minipoker::GetTypeMiniPokerWin(spin.hand)), kHandNameFrom);
    }
    // Also runs without a win. A balance that came in during the spin is newer than this one and
    // must stand.
    if (IsNewest(balanceStamp_)) ApplyBalance(spin.userId, spin.goldAfterWin);
}

void CGrMiniPoker::LetRise(const char* label, std::string text, Vec2 from) {
    auto& node = panel_.Get<platform::Label>(label);
    node.SetText(std::move(text));
    node.SetVisible(true);
    // In automatic mode the next win can come before the 3 s rise is over, and the old rise's
    // closing call would hide the new text early.
    node.StopActions();
    node.SetPosition(from);
    node.Run(act::Sequence(act::MoveTo(kRiseSeconds, from + kRise), act::Call([this, &node] {
                               node.SetVisible(false);
                               jackpotPicture_.SetVisible(false);
                           })));
}
