// The buttons, the touches and the results.

#include "tables/maubinh/table.h"

#include "core/services/sound.h"
#include "core/state/global.h"
#include "platform/widgets/widget.h"
#include "rules/maubinh/game.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"
#include "ui/widgets/tap.h"

using platform::Vec2;
using platform::Widget;

namespace {

// The result positions below are indexed by the same seat number, so both arrays need an entry for
// each seat.
constexpr Vec2 kSeats[] = {{100, 80}, {1016, 370}, {698, 545}, {120, 370}};
constexpr Vec2 kResults[] = {{620, 78}, {836, 223}, {519, 423}, {302, 223}};
constexpr Vec2 kClockPos{50, 520};

}  // namespace

CGrBinh::CGrBinh(platform::Node& parent)
    : CGrCardTable(parent, {.scene = "LayerGameBinh.csb", .seats = kSeats, .ranked = true}),
      sortButton_(Root().Get<Widget>("ButtonSort")),
      autoButton_(Root().Get<Widget>("ButtonAuto")),
      resetButton_(Root().Get<Widget>("ButtonReset")),
      doneButton_(Root().Get<Widget>("ButtonDone")),
      timeCounter_(Root(), kClockPos) {
    OnTap(sortButton_, [this] { OnButtonSortClick(); });
    OnTap(autoButton_, [this] { OnButtonTuDongClick(); });
    OnTap(resetButton_, [this] { OnButtonXepLaiClick(); });
    OnTap(doneButton_, [this] { OnButtonXongClick(); });
    for (int seat = 0; seat < SeatCount(); ++seat) results_.emplace_back(Root(), seat, kResults[seat]);
}

CBinhGame& CGrBinh::Game() {
    return *CGlobal::Inst().LogicAs<CBinhGame>();
}

void CGrBinh::ClearRound() {
    for (CGrBinhClientResult& panel : results_) panel.Reset();
    HideButtonControl();
    timeCounter_.Hide();
}

void CGrBinh::OnFrame(float dt) {
    // A frame may come when there is no Mậu Binh game, so the pointer is tested here instead of
    // going through Game(), which dereferences it.
    const CBinhGame* game = CGlobal::Inst().LogicAs<CBinhGame>();
    if (!game) return;
    // The counter gives a value only when a result is due to be shown; on other frames there is
    // nothing to do.
    if (const auto chi = timeCounter_.OnFrame(dt, game->stage == CGameLogic::kStageResult)) {
        BinhUpdateClientResult(*chi);
    }
}

void CGrBinh::ShowDone(const CGameClient& player, bool busted) {
    FindSeat(player)->ShowMark(busted ? SeatMark::kWrong : SeatMark::kDone);
}

// --- Buttons

void CGrBinh::OnFinishSetCard() {
    if (const CBinhClient* mine = Game().MyRecord(); mine && !mine->done) ShowButtonControl(false);
}

// The auto and reset buttons take turns, so one of them is visible in either state. Sorting works
// only while cards are left to place, and finishing only once none are.
void CGrBinh::ShowButtonControl(bool allPlaced) {
    sortButton_.SetVisible(true);
    sortButton_.SetAvailable(!allPlaced);
    autoButton_.SetVisible(!allPlaced);
    resetButton_.SetVisible(allPlaced);
    doneButton_.SetVisible(true);
    doneButton_.SetAvailable(allPlaced);
}

void CGrBinh::HideButtonControl() {
    for (Widget* button : {&sortButton_, &autoButton_, &resetButton_, &doneButton_})
        button->SetVisible(false);
}

void CGrBinh::OnButtonSortClick() {
    if (!Game().me) return;
    // The flag is flipped before it is used, so the first tap sorts by suit and the next by value.
    // ClearRound does not reset it, so the alternation carries over into the next round.
    sortedBySuit_ = !sortedBySuit_;
    Game().ArrangeCard(sortedBySuit_ ? CBinhGame::SortMode::kBySuit : CBinhGame::SortMode::kByValue);
    Cards().ArrangeHoldCard(*Game().me);
    CSound::PlaySound("sound/XepBai.mp3");
}

void CGrBinh::OnButtonTuDongClick() {
    CBinhClient* mine = Game().MyRecord();
    if (!mine) return;
    // After PlaceAll no card is left in the hand, so only the slots need to be laid out again.
    mine->PlaceAll();
    ArrangeDownCardBinh();
    ShowButtonControl(true);
}

void CGrBinh::OnButtonXepLaiClick() {
    CBinhClient* mine = Game().MyRecord();
    if (!mine) return;
    mine->TakeAllBack();
    ArrangeMyCards();
    ShowButtonControl(false);
}

void CGrBinh::OnButtonXongClick() {
    // The stage is checked at the tap, and the arrangement is sent without claiming a special win.
    if (Game().stage == binh::kStageArranging) Game().RequestBinhDownCard(binh::SpecialWin::kNone);
}

// --- Touches

bool CGrBinh::CanDrag(const CGrCard& card) const {
    // CanArrange has to be tested first, because the record is dereferenced right after it. Until
    // all cards are placed a touch counts as a tap, so nothing can be dragged.
    return Game().CanArrange() && Game().MyRecord()->IsAllPlaced() && card.place == CardPlace::kDown;
}

void CGrBinh::OnCardDown(CGrCard& card) {
    if (CanDrag(card)) Cards().OnTopIndex(card);
}

void CGrBinh::OnCardMove(CGrCard& card) {
    if (CanDrag(card)) card.OnMove();
}

void CGrBinh::OnCardUp(CGrCard& card) {
    if (!Game().CanArrange()) return;
    CBinhClient& mine = *Game().MyRecord();
    if (mine.IsAllPlaced()) return OnCardDropped(card, mine);

    // The faces carry the pool's values and the rules use their own, so without this conversion
    // the card would not be found in either set.
    const CCard tapped = FromPoolCard(card.Card());
    // Remove serves as the test as well: it succeeds only in the set that holds the card, which
    // then moves to the other. A card in neither set changes nothing.
    if (mine.hand.Remove(tapped)) {
        mine.arrangement.Add(tapped);
    } else if (mine.arrangement.Remove(tapped)) {
        mine.hand.Add(tapped);
    }
    ArrangeMyCards();
    // The opposite switch is not needed here. Once all are placed, taps go to OnCardDropped, and
    // only the reset button takes cards back.
    if (mine.IsAllPlaced()) ShowButtonControl(true);
}

void CGrBinh::OnCardDropped(const CGrCard& card, CBinhClient& mine) {
    const CGrCard* partner = GetGrCardSwap(card);
    const int from = mine.arrangement.GetCardIndex(FromPoolCard(card.Card()));
    // Without a partner the card is swapped with itself, so the arrangement stays the same and the
    // layout call slides the card back to its slot. Dropped from slot 2 onto slot 7, it trades
    // places with the card there.
    const int to = partner ? mine.arrangement.GetCardIndex(FromPoolCard(partner->Card())) : from;
    if (from >= 0 && to >= 0) std::swap(mine.arrangement[from], mine.arrangement[to]);
    ArrangeDownCardBinh();
}

// --- Results

void CGrBinh::BinhUpdateClientResult(int chi) {
    for (const CGameClient& player : Game().Players()) ShowClientResult(player, chi);
    ShowHand(chi);
    CSound::PlaySound("sound/txwj.mp3");
}

void CGrBinh::ShowClientResult(const CGameClient& player, int chi) {
    const int seat = Game().SeatOf(player);
    CGrBinhClientResult& panel = results_[seat];
    // Resetting before the checks clears the panel even when the player has no result to show, so
    // nothing from an earlier step stays on it.
    panel.Reset();
    // A newcomer may have taken the chair since.
    const CBinhClient& record = Game().RecordOf(player);
    if (!record.result || record.result->userId != player.userId) return;

    const binh::Result& result = *record.result;
    // Totals are handled first: they have no entry in the per-chi arrays, and a player with a
    // special win gets them too.
    if (chi == kChiTotals) {
        panel.ShowGoldAdd(result.goldChange);
        panel.ShowChiAdd(result.chiBalance);
        return CGui::Inst().UpdateInGameClient(player);
    }
    if (result.specialWin != binh::SpecialWin::kNone) return panel.ShowBigStar(result.specialWin);

    // The arrays start at 0, so the first chi reads entry 0.
    panel.SetText(result.chiResults[chi - binh::kFirstChi]);
    if (!record.busted) return panel.ShowChiName(result.chiTypes[chi - binh::kFirstChi]);
    panel.ShowWrong();
    // The reason for a bust appears only on the panel of seat 0; the other seats get just the
    // picture.
    if (seat == 0) panel.ShowWrongText(record.bustReason);
}
