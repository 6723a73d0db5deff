// The nine seats, which every table shares.

#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"

CGrClient* CGui::FindSeat(const CGameClient& client) {
    const CGameLogic* table = CGlobal::Inst().Logic();
    // Without a table the seat becomes kSeatCount, so that one test covers both cases: seat 8 is
    // the last that gives a widget, while 9 and above give null.
    const int seat = table ? table->SeatOf(client) : kSeatCount;
    return seat < kSeatCount ? seats_[seat].get() : nullptr;
}

void CGui::ResetClients() {
    for (auto& seat : seats_) seat->Reset();
}

void CGui::ClearClients() {
    for (auto& seat : seats_) seat->Clear();
}

void CGui::HideClients() {
    for (auto& seat : seats_) seat->SetVisible(false);
}

void CGui::ShowClients() {
    const CGameLogic* table = CGlobal::Inst().Logic();
    // With 4 chairs, seats 0 to 3 are shown and 4 to 8 hidden; without a table all nine are
    // hidden.
    for (int seat = 0; seat < kSeatCount; ++seat)
        seats_[seat]->SetVisible(table && seat < table->ChairCount());
}

void CGui::ShowIconHome(const CGameClient* host) {
    // Cleared on all seats first, so that at most one carries the mark; a null host leaves none.
    for (auto& seat : seats_) seat->HideHome();
    // Xóc Đĩa marks its banker instead.
    if (!host || CGlobal::Inst().gameId == GameId::kXocDia) return;
    if (CGrClient* seat = FindSeat(*host)) seat->ShowHome();
}

void CGui::UpdateGoldInGameClient(const CGameClient& client) {
    if (CGrClient* seat = FindSeat(client)) seat->SetGold(client.gold);
}

void CGui::ShowGoldBonus(const CGameClient& client) {
    if (CGrClient* seat = FindSeat(client)) seat->ShowGoldAdd(client.goldChange);
}
