// The table screens: the list of them, and the calls that go to the current game's.

#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "games/xocdia/table.h"
#include "platform/scene/node.h"
#include "tables/bacay/table.h"
#include "tables/chan/table.h"
#include "tables/lieng/table.h"
#include "tables/maubinh/table.h"
#include "tables/phom/table.h"
#include "tables/sam/table.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/seat.h"
#include "tables/tienlen/table.h"
#include "tables/xito/table.h"
#include "ui/avatar_manager.h"
#include "ui/gui.h"
#include "ui/top_bar.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/time_counter.h"

// The one list of the table screens. Each is built from its parent node.
template <typename Visitor>
void CGui::ForEachTable(Visitor&& visit) {
    // The order here is also the order in which CreateTables builds the nodes, and it fills the
    // unique_ptr through the reference passed. A new table needs a line here, and its class must
    // offer each method that the visitors in this file call, because the generic lambdas are
    // compiled for every type in the list.
    visit(GameId::kTienLen, ScreenId::kTienLen, tlmn_);
    visit(GameId::kBaCay, ScreenId::kBaCay, baCay_);
    visit(GameId::kMauBinh, ScreenId::kMauBinh, binh_);
    visit(GameId::kSam, ScreenId::kSam, sam_);
    visit(GameId::kPhom, ScreenId::kPhom, phom_);
    visit(GameId::kLieng, ScreenId::kLieng, lieng_);
    visit(GameId::kXiTo, ScreenId::kXiTo, xiTo_);
    visit(GameId::kXocDia, ScreenId::kXocDia, xocDia_);
    visit(GameId::kChan, ScreenId::kChan, chan_);
}

template <typename Visitor>
void CGui::VisitCurrentTable(Visitor&& visit) {
    const CGameLogic* table = CGlobal::Inst().Logic();
    if (!table) return;
    // The game is compared at run time, so at most one screen is visited; a game without an entry,
    // such as Lô tô, visits none.
    ForEachTable([&](GameId game, ScreenId, auto& screen) {
        if (game == table->gameId) visit(*screen);
    });
}

void CGui::CreateTables() {
    // The template parameter recovers the screen's class from the member's type, so that
    // make_unique builds the right one.
    ForEachTable([this]<typename Screen>(GameId, ScreenId, std::unique_ptr<Screen>& screen) {
        screen = std::make_unique<Screen>(*root_);
    });
}

void CGui::HideTables() {
    ForEachTable([](GameId, ScreenId, auto& screen) { screen->Hide(); });
}

void CGui::TickTables(float dt) {
    ForEachTable([dt](GameId, ScreenId, auto& screen) { screen->OnFrame(dt); });
}

void CGui::ShowInGame() {
    const CGameLogic* table = CGlobal::Inst().Logic();
    if (!table) return;
    tableBackdrop_->SetVisible(false);  // all that changes for Lô tô, which has no screen
    ForEachTable([&](GameId game, ScreenId id, auto& screen) {
        if (game != table->gameId) return;
        // Also hides the backdrop and the top bar, which is why both are dealt with after it.
        HideAll();
        HidePopups();
        // Removes what an earlier table left before the screen appears.
        screen->Clear();
        screen->Show();
        screenId = id;
        // Chắn brings a background of its own.
        tableBackdrop_->SetVisible(game != GameId::kChan);
        ShowClients();
    });
    topBar_->UpdateInGameInfo(*table);
}

void CGui::CloseTable() {
    if (!CGlobal::Inst().Logic()) return;
    // Finds the screen through the rules object, so it must come before SetLogic destroys that
    // object below. The screen is cleared but not hidden; that is left to the switch to another
    // screen.
    VisitCurrentTable([](auto& screen) { screen.Clear(); });
    cardHolder_->Reset();
    ClearClients();
    HideClients();
    ShowWaitingLabel(false);
    topBar_->Hide();
    CGlobal::Inst().SetLogic(nullptr);
}

void CGui::UpdateInGameClient(const CGameClient& client) {
    CGrClient* seat = FindSeat(client);
    if (!seat) return;
    avatars_->Add(client.avatarUrl);
    seat->Clear();
    VisitCurrentTable([&](auto& screen) { screen.UpdateInGameClient(client); });
    // A seat was found, so Logic() is not null here. The host is recognised by address: a copy of
    // the same player would not match.
    if (&client == CGlobal::Inst().Logic()->host) ShowIconHome(&client);
}

void CGui::HideInGameClient(int seat) {
    VisitCurrentTable([seat](auto& screen) { screen.HideInGameClient(seat); });
}

void CGui::HideAllTimeTurn() {
    VisitCurrentTable([](auto& screen) { screen.HideAllTimeTurn(); });
}

void CGui::ShowTimeStart() {
    VisitCurrentTable([](auto& screen) { screen.ShowTimeStart(); });
}

void CGui::HideTimeStart() {
    VisitCurrentTable([](auto& screen) { screen.HideTimeStart(); });
}

void CGui::ShowWaitingLabel(bool shown) {
    // Works without a table too, as HideAll needs.
    waitingLabel_->SetVisible(shown);
}
