/*
 * Drives the parts of a table screen that do not depend on the game, using seat widgets, a ranking
 * and a countdown that belong to CGui. The table itself keeps only the points where the seats go,
 * so Show must place the widgets before they are used here. Calls about a player go through the
 * current rules object, which maps him to a seat, and FindSeat turns a missing rules object or an
 * unknown seat into null, which callers skip. Clear and Reset differ only in what they do to the
 * seats, and both end in the game's own ClearRound.
 */
#include "tables/shared/table.h"

#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "platform/scene/label.h"
#include "platform/widgets/widget.h"
#include "tables/shared/in_game_ranking.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"
#include "ui/widgets/add_scene.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/time_counter.h"

namespace {

constexpr float kStartSeconds = 6;

}  // namespace

// Only the viewer label is hidden by name here. ClearRound is pure virtual at this level, so the
// constructor cannot call it.
CGrTable::CGrTable(platform::Node& parent, const TableLayout& layout)
    : root_(AddScene(parent, layout.scene)),
      viewerLabel_(root_.Add<platform::Label>("Chờ ván sau", kRegularFont, 20)),
      seatPoints_(layout.seats),
      ranked_(layout.ranked) {
    viewerLabel_.SetName("TextViewing");
    viewerLabel_.SetPosition(layout.viewerLabel);
    HideTextViewing();
    root_.SetVisible(false);
}

void CGrTable::Show() {
    root_.SetVisible(true);
    if (CGrInGameRanking* ranking = Ranking()) {
        if (CGlobal::Inst().tournamentMode) {
            ranking->Show();
        } else {
            ranking->Hide();
        }
    }
    CGui::Inst().HideClients();
    // The widgets are shared through CGui, so their positions are set on each Show. The loop stays
    // below SeatCount, where FindSeat cannot return null.
    for (int seat = 0; seat < SeatCount(); ++seat) FindSeat(seat)->SetPos(seatPoints_[seat]);
}

void CGrTable::Hide() {
    root_.SetVisible(false);
}

void CGrTable::Clear() {
    CGui::Inst().ClearClients();
    HideTextViewing();
    ClearRound();
}

void CGrTable::Reset() {
    CGui::Inst().ResetClients();
    HideTextViewing();
    ClearRound();
}

void CGrTable::UpdateInGameClient(const CGameClient& player) {
    CGameLogic* logic = CGlobal::Inst().Logic();
    if (!logic) return;
    if (CGrClient* seat = FindSeat(player)) seat->UpdateInfo(player);
    // Goes over all chairs, not just this player's, so that one update also empties the seats of
    // players who have left.
    for (int chair = 0; chair < logic->ChairCount(); ++chair) {
        CGrClient* seat = FindSeat(logic->GetSeatByChair(chair));
        if (seat && !logic->GetGameClientByChair(chair)) seat->Clear();
    }
    RefreshRanking();
}

void CGrTable::HideInGameClient(int seat) {
    if (CGrClient* widget = FindSeat(seat)) widget->Clear();
    RefreshRanking();
}

void CGrTable::ShowClientResult(const CGameClient& player) {
    CGrClient* seat = FindSeat(player);
    if (!seat) return;
    // A seat was found, so the rules object exists and needs no check of its own.
    const CGameLogic& logic = *CGlobal::Inst().Logic();
    seat->ShowResult(player, logic.IsPlaying() && &player == logic.me);
}

void CGrTable::RefreshRanking() {
    CGrInGameRanking* ranking = Ranking();
    if (ranking && CGlobal::Inst().tournamentMode) ranking->UpdateInfo();
}

// Null for a table whose layout is not ranked, whatever the mode. Show and RefreshRanking check
// tournament mode themselves.
CGrInGameRanking* CGrTable::Ranking() {
    return ranked_ ? &CGui::Inst().Ranking() : nullptr;
}

void CGrTable::ShowTimeTurn(int seat, float seconds) {
    if (CGrClient* widget = FindSeat(seat)) widget->ShowTimeTurn(seconds);
}

void CGrTable::HideAllTimeTurn() {
    ForEachSeat([](CGrClient& seat) { seat.HideTimeTurn(); });
}

void CGrTable::ShowTimeStart() {
    CGui::Inst().StartCountdown().Show(kStartSeconds);
}

void CGrTable::HideTimeStart() {
    CGui::Inst().StartCountdown().Hide();
}

void CGrTable::ShowTextViewing() {
    viewerLabel_.SetVisible(true);
}

void CGrTable::HideTextViewing() {
    viewerLabel_.SetVisible(false);
}

void CGrTable::ShowNotifyPopup(const std::string& text) {
    CGui::Inst().ShowNotifyPopup(text);
}

platform::Vec2 CGrTable::GetClientPos(int seat) const {
    return HasSeat(seat) ? seatPoints_[seat] : platform::Vec2();
}

CGrClient* CGrTable::FindSeat(int seat) const {
    return HasSeat(seat) ? &CGui::Inst().GetClient(seat) : nullptr;
}

CGrClient* CGrTable::FindSeat(const CGameClient& player) const {
    const CGameLogic* logic = CGlobal::Inst().Logic();
    return logic ? FindSeat(logic->SeatOf(player)) : nullptr;
}

void CGrTable::SetButtonNormal(platform::Widget& button) {
    button.SetVisible(true);
    button.SetAvailable(true);
}

void CGrTable::SetButtonDisable(platform::Widget& button) {
    button.SetAvailable(false);
}
