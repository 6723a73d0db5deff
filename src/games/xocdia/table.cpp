/*
 * Draws the table and moves it: the bowl and its cover, the stage clock, the winning doors, the
 * past results and the amounts. It finds its parts by their names in the scene. The game calls in
 * when its state has changed, and the screen takes totals and records from it through Game(),
 * which gives null once the table has been left. OnFrame drives everything timed, including the
 * settlement, which ShowGameResult begins and RunStep carries on. ClearRound brings the parts back
 * to their state before a round, while Clear also empties what outlasts one, such as the history.
 */
#include "games/xocdia/table.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/services/sound.h"
#include "core/state/global.h"
#include "games/xocdia/game.h"
#include "platform/scene/label.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"

using namespace xocdia;
using platform::Label;
using platform::Node;
using platform::Vec2;
namespace act = platform::act;

namespace {

// One place per seat, shared by the seats and the chips, so that both agree on where a player
// sits.
constexpr auto kSeats = std::to_array<Vec2>({
    {412.30f, 76.67f},
    {1008.77f, 225},
    {1008.77f, 360},
    {1008.77f, 495},
    {815.85f, 563.71f},
    {364.37f, 563.71f},
    {127.23f, 490},
    {127.23f, 355},
    {127.23f, 220},
});

constexpr PerDoor<const char*> kTotalTexts{"Text_5",     "Text_5_1",   "Text_5_2",
                                           "Text_5_2_0", "Text_5_2_1", "Text_5_2_2"};
constexpr PerDoor<const char*> kOwnBetTexts{"Text_5_0",     "Text_5_0_0",   "Text_5_0_1",
                                            "Text_5_0_1_0", "Text_5_0_1_1", "Text_5_0_1_2"};
constexpr PerDoor<const char*> kHighlights{"wineffect_chan",     "wineffect_chan_0",   "wineffect_chan_0_3",
                                           "wineffect_chan_0_0", "wineffect_chan_0_1", "wineffect_chan_0_2"};
constexpr std::array kHistoryCounters{"Text_25", "Text_25_0"};  // by face
constexpr auto kViewerLabel = "Text_2";
constexpr std::size_t kHistoryLength = 24;

constexpr Vec2 kNoticePos{568.37f, 500};
constexpr Vec2 kBowlPos{568, 412.48f};
// The bowl swings this far to either side of kBowlPos, from x = 538 to x = 598, and each stroke
// takes kShakeSeconds.
constexpr Vec2 kShake{30, 0};
constexpr float kShakeSeconds = .1f;
constexpr Vec2 kCoverPos{82.5f, 82.5f};
constexpr Vec2 kCoverLifted{82.5f, 212.5f};
constexpr float kLiftSeconds = .8f;
// Added once per frame whatever the frame time, so a full turn takes 72 frames.
constexpr float kHighlightDegreesPerFrame = 5;

Node& CoinOf(const Node& bowl, std::size_t index) {
    return bowl.Get(fmt::format("FileNode_{}", index));
}

// Serves the coins in the bowl as well as the marks of the history. Both sides are set each time,
// so nothing of an earlier face remains.
void SetXengOpen(Node& coin, int face) {
    coin.SetVisible(true);
    coin.Get("xeng_xanh").SetVisible(face == kFaceXanh);
    coin.Get("xeng_do").SetVisible(face == kFaceDo);
}

}  // namespace

CGrXocDia::CGrXocDia(Node& parent)
    : CGrTable(parent, {.scene = "LayerXocDia.csb", .seats = kSeats}),
      bowl_(Root().Get("dia_open")),
      cover_(bowl_.Get("dia_close")),
      clockText_(Root().Get<Label>("Text_30")),
      chips_(Root().Get("Panel_4"), kSeats),
      notice_(parent, kNoticePos, layer::kMessageLines) {
    BindButtons();
}

CXocDiaGame* CGrXocDia::Game() {
    return CGlobal::Inst().LogicAs<CXocDiaGame>();
}

void CGrXocDia::Show() {
    CGrTable::Show();
    // Puts the selector and the multiplier back on the first chip together, so that a choice made
    // at an earlier table does not carry over.
    SelectChip(0);
    if (const CXocDiaGame* game = Game()) LabelChipButtons(game->bet);
}

void CGrXocDia::Clear() {
    CGrTable::Clear();
    SetListResult({});
    // Must follow SetListResult, which shows the counters again even for an empty history.
    SetShown(kHistoryCounters, false);
    notice_.Hide();
    clock_.Stop();
    // Without this a step of the settlement could still come due after the table was cleared.
    stepTimer_.Stop();
}

void CGrXocDia::ClearRound() {
    StopLacDia();
    // A lift that is still running has to end first; otherwise it would go on moving the cover and
    // then hide it in the new round.
    cover_.StopActions();
    cover_.SetPosition(kCoverPos);
    cover_.SetVisible(true);
    for (std::size_t coin = 0; coin < Coins().size(); ++coin) CoinOf(bowl_, coin).SetVisible(false);

    Root().Get(kViewerLabel).SetVisible(false);
    SetShown(kTotalTexts, false);
    SetShown(kOwnBetTexts, false);
    SetShown(kHighlights, false);
    ShowClock(false);
    HideAllButtons();
    chips_.Clear();
}

void CGrXocDia::OnFrame(float dt) {
    // Runs before the check for a game, so a notice goes on even when there is none.
    notice_.OnFrame(dt);
    CXocDiaGame* game = Game();
    if (!game) return;

    if (clock_.IsRunning()) {
        if (clock_.RunsOut(dt)) ShowClock(false);
        clockText_.SetText(std::to_string(CCommon::ToInt(clock_.Remaining())));
    }
    // ScheduleStep and this line form the settlement's loop: a step runs when the timer has run
    // out.
    if (stepTimer_.RunsOut(dt)) RunStep(*game);
    if (game->stage == CGameLogic::kStageResult) TurnHighlights();
}

// Redrawing a seat takes its marks off.
void CGrXocDia::UpdateInGameClient(const CGameClient& player) {
    CGrTable::UpdateInGameClient(player);
    CGrClient* seat = FindSeat(player);
    if (seat && player.banker) seat->ShowMark(SeatMark::kCrown);
}

void CGrXocDia::ShowTimeStart() {
    CGrTable::ShowTimeStart();
    ShowNoty("Ván mới chuẩn bị bắt đầu");
}

void CGrXocDia::SetShown(std::span<const char* const> names, bool shown) {
    for (const char* name : names) Root().Get(name).SetVisible(shown);
}

// --- Notices and marks

void CGrXocDia::ShowNoty(const std::string& text) {
    notice_.Show(text);
}

void CGrXocDia::SetTimeStage(float seconds) {
    clock_.Start(seconds);
    clockText_.SetText(std::to_string(CCommon::ToInt(seconds)));
    ShowClock(true);
}

void CGrXocDia::ShowClock(bool shown) {
    Root().Get("Sprite_228").SetVisible(shown);
    clockText_.SetVisible(shown);
}

void CGrXocDia::ShowViewerLabel() {
    Root().Get(kViewerLabel).SetVisible(true);
}

void CGrXocDia::ShowIconBanker(const CGameClient& banker) {
    // The old crown goes first, so there is one crown at most. If the new banker has no seat on
    // screen, only the notice appears.
    HideIconBanker();
    if (CGrClient* seat = FindSeat(banker)) seat->ShowMark(SeatMark::kCrown);
    ShowNoty(
        fmt::format("Người chơi {} làm cái", CCommon::GetDisplayName(banker.displayName, banker.userName)));
}

void CGrXocDia::HideIconBanker() {
    ForEachSeat([](CGrClient& seat) { seat.HideMark(SeatMark::kCrown); });
}

// --- The bowl

void CGrXocDia::StartLacDia() {
    CSound::PlaySound("sound/dice_shake.mp3");
    // Ends a shake that is already running, since two endless movements would otherwise pull at
    // the bowl together.
    bowl_.StopActions();
    bowl_.Run(act::Forever(act::Sequence(act::MoveTo(kShakeSeconds, kBowlPos - kShake),
                                         act::MoveTo(kShakeSeconds, kBowlPos + kShake))));
}

void CGrXocDia::StopLacDia() {
    bowl_.StopActions();
    // The shake can be stopped at any point of a stroke, so the bowl has to be put back in the
    // middle.
    bowl_.SetPosition(kBowlPos);
}

void CGrXocDia::ShowWin(const Coins& coins) {
    for (const Door door : kDoors) {
        Node& highlight = Root().Get(kHighlights[door]);
        // All six start from 0, the losing doors too, because TurnHighlights takes the angle from
        // one of them and gives it to all.
        highlight.SetRotation(0);
        highlight.SetVisible(Wins(door, coins));
    }
}

void CGrXocDia::TurnHighlights() {
    const float rotation = Root().Get(kHighlights[kChan]).Rotation() + kHighlightDegreesPerFrame;
    for (const char* name : kHighlights) Root().Get(name).SetRotation(rotation);
}

void CGrXocDia::ShowGameResult(const Coins& coins) {
    // The coins are set while the cover still hides them; it then rises by 130 in .8 seconds and
    // disappears. ClearRound puts it back.
    for (std::size_t coin = 0; coin < coins.size(); ++coin) SetXengOpen(CoinOf(bowl_, coin), coins[coin]);
    cover_.StopActions();
    cover_.Run(act::Sequence(act::MoveTo(kLiftSeconds, kCoverLifted),
                             act::Call([this] { cover_.SetVisible(false); })));
    ScheduleStep(Step::kCollect);
}

void CGrXocDia::SetListResult(std::span<const int> history) {
    // Keeps the first entries: of 30 results, the last 6 are dropped. The counters below are taken
    // from the shortened list, so they match the marks on screen.
    history = history.first(std::min(history.size(), kHistoryLength));
    for (std::size_t index = 0; index < kHistoryLength; ++index) {
        Node& mark = Root().Get(fmt::format("Result_{}", index));
        // Hidden first, so that places beyond the end of a shorter list do not keep their old
        // mark.
        mark.SetVisible(false);
        if (index < history.size()) SetXengOpen(mark, history[index]);
    }
    for (const int face : {kFaceXanh, kFaceDo}) {
        const auto count = static_cast<int>(std::ranges::count(history, face));
        Root().Get<Label>(kHistoryCounters[face]).SetText(CCommon::s2(count));
    }
    SetShown(kHistoryCounters, true);
}

// --- The stakes

void CGrXocDia::ShowAllGoldBet() {
    for (const auto& labels : {kTotalTexts, kOwnBetTexts}) {
        // The zeros are written before the labels are shown. Anyone with real amounts has to write
        // them after this call, as ReadRound does with the totals.
        ShowAmounts(labels, {});
        SetShown(labels, true);
    }
}

void CGrXocDia::ShowTotals(const Stakes& totals) {
    ShowAmounts(kTotalTexts, totals);
}

void CGrXocDia::ShowAmounts(const PerDoor<const char*>& labels, const Stakes& amounts) {
    for (const Door door : kDoors)
        Root().Get<Label>(labels[door]).SetText(CCommon::GoldFormat(amounts[door]));
}

void CGrXocDia::UpdateXocDiaClientBet(const CGameClient& player) {
    // Needs a current game. The handlers store the new bets and money before they call this, since
    // it shows what the record holds at that moment.
    CXocDiaGame& game = *Game();
    const CXocDiaClient* record = game.RecordOf(&player);
    if (!record) return;
    ShowTotals(game.totals);
    // The second set of labels belongs to the local player, so another player's bet changes only
    // the totals and that player's gold.
    if (&player == game.me && game.IsPlaying()) ShowAmounts(kOwnBetTexts, record->bets);
    if (CGrClient* seat = FindSeat(player)) seat->SetGold(record->money);
}
