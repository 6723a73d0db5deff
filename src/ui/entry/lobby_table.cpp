/*
 * Shows the lobby's shared list of tables as rows. UpdateInfo sorts that list in place, lets
 * EnsureRows add missing rows, sets the height of the scrolling area and fills the rows from the
 * top down. Taps on a row, on play now or on refresh raise the loading popup and then send a
 * request. Rows are kept for reuse, and surplus ones are hidden.
 */
#include "ui/entry/lobby_table.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "platform/scene/label.h"
#include "platform/scene_loader.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"
#include "ui/widgets/tap.h"

using platform::Button;
using platform::kWhite;
using platform::Label;
using platform::Node;
using platform::Widget;

namespace {

// Tables past the first 200 after sorting get no row.
constexpr std::size_t kMaxRows = 200;
constexpr float kRowHeight = 76;
constexpr float kBarWidth = 326;
constexpr float kBarY = 4;
constexpr platform::Color kGrey{140, 140, 140};

void ShowWait() {
    CGui::Inst().ShowPopupLoading("Đang tải");
}

void OnButtonTableClick(int tableId) {
    ShowWait();
    CPacketHandler::Inst().RequestJoinGame(tableId);
}

void OnPlayNowClick() {
    ShowWait();
    CPacketHandler::Inst().RequestAutoJoinGame();
}

void OnRefreshClick() {
    ShowWait();
    CPacketHandler::Inst().RequestLobbyInfo();
}

void OnButtonRuleClick() {
    CGui::Inst().Popups().ShowPopupContent(RulesTabOf(CGlobal::Inst().gameId));
}

// How much of the table is taken, from 0 to 1.
float Occupancy(const CLobbyGame& table) {
    // Guards the division. The clamp below keeps the bar within its frame when more players than
    // seats are reported.
    if (table.maxPlayers <= 0) return 0;
    return std::clamp(static_cast<float>(table.players) / static_cast<float>(table.maxPlayers), 0.0F, 1.0F);
}

void FillRow(Widget& row, const CLobbyGame& table) {
    auto& number = row.Get<Label>("ID");
    // The id is shown one higher, so id 0 reads 1. 1LL makes the sum wider than an int, so the
    // largest id cannot overflow.
    number.SetText(std::to_string(table.tableId + 1LL));
    number.SetColor(table.IsEmpty() ? kGrey : kWhite);

    auto& status = row.Get<Label>("Status");
    status.SetText(table.IsEmpty() ? "Bàn trống" : "Đang chơi");
    status.SetColor(table.IsEmpty() ? kWhite : kGrey);

    row.Get<Label>("Bet").SetText(CCommon::GoldFormat(table.bet));
    row.Get<Label>("Min").SetText(CCommon::GoldFormat(table.minGold));
    row.Get<Label>("Count").SetText(fmt::format("{}/{}", table.players, table.maxPlayers));

    Node& bar = row.Get("BgBar/Bar");
    const float occupancy = Occupancy(table);
    bar.SetScale(occupancy, 1);
    // The bar shrinks around its middle, so the middle moves to keep the left edge at 0: at half
    // occupancy the bar is 163 wide with its middle at 81.5.
    bar.SetPosition(kBarWidth * occupancy / 2, kBarY);

    // The id is copied because the list that holds the table is sorted anew on each update.
    OnTap(row, [tableId = table.tableId] { OnButtonTableClick(tableId); });
}

}  // namespace

CGrLobbyTable::CGrLobbyTable(Node& parent)
    : parent_(parent),
      root_(platform::LoadScene("LayerLobbyTable.csb")),
      title_(root_->Get<Label>("Image_1/Text_1")),
      list_(root_->Get<platform::ScrollView>("ScrollView_1")),
      rows_{&list_.Get<Button>("Button_0"), &list_.Get<Button>("Button_1")} {
    for (Button* row : rows_) row->SetPressedZoom(false);  // a row lights up instead
    OnTap(root_->Get<Widget>("Button_3"), OnPlayNowClick);
    OnTap(root_->Get<Widget>("Button_1_0"), OnRefreshClick);
    OnTap(root_->Get<Widget>("PanelReset"), OnRefreshClick);
    OnTap(root_->Get<Widget>("PanelRule"), OnButtonRuleClick);
    OnTap(root_->Get<Widget>("ButtonBack"), [] { CGui::Inst().ShowLobby(); });
}

void CGrLobbyTable::Show() {
    parent_.Attach(root_, layer::kLobby);
    UpdateInfo();
}

void CGrLobbyTable::Hide() {
    root_->Detach();
}

bool CGrLobbyTable::IsShow() const {
    return root_->Parent() != nullptr;
}

void CGrLobbyTable::UpdateInfo() {
    title_.SetText(std::string(CCommon::GetAppName(CGlobal::Inst().gameId)));

    std::vector<CLobbyGame>& tables = CLobby::Inst().tables;
    SortTableByStatus(tables);
    const std::size_t count = std::min(tables.size(), kMaxRows);
    EnsureRows(count);

    list_.SetInnerHeight(static_cast<float>(count) * kRowHeight);
    // The height is read back so that the rows hang from the list's real top. With 3 tables and an
    // inner height of 228, the middles of the rows lie at 190, 114 and 38.
    const float topRowY = list_.InnerSize().height - kRowHeight / 2;
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        Widget& row = *rows_[index];
        row.SetVisible(index < count);
        if (index >= count) continue;
        row.SetY(topRowY - static_cast<float>(index) * kRowHeight);
        FillRow(row, tables[index]);
    }
}

void CGrLobbyTable::EnsureRows(std::size_t count) {
    while (rows_.size() < count) {
        // Row 5 copies rows_[1] and row 6 copies rows_[0]. The list has to hold the clone, since
        // rows_ keeps a bare pointer.
        const auto row = rows_[rows_.size() % 2]->Clone<Button>();  // the two looks alternate
        row->SetName(fmt::format("Row{}", rows_.size()));
        list_.Attach(row);
        rows_.push_back(row.get());
    }
}
