#include "games/slot/lists.h"

#include <utility>

#include "core/common/common.h"
#include "platform/scene/label.h"
#include "platform/widgets/scroll_view.h"
#include "ui/widgets/tap.h"

using platform::Node;

namespace {

constexpr float kRowPitch = 60;

void SetText(const Node& row, const char* column, std::string text) {
    row.Get<platform::Label>(column).SetText(std::move(text));
}

const char* RoomName(double lineBet) {
    if (lineBet == 1'000) return "Thóc bạc";
    return lineBet == 10'000 ? "Tóc vàng" : "Thóc giống";
}

}  // namespace

CGrSlotList::CGrSlotList(Node& panel, std::vector<const char*> columns)
    : panel_(panel),
      columns_(std::move(columns)),
      rows_(panel.Get<platform::ScrollView>("ScrollView_2"), kRowCount, kRowPitch) {
    OnTap(panel.Get<platform::Widget>("BtnClose"), [&panel] { panel.SetVisible(false); });
}

void CGrSlotList::Open() {
    Fill(0, {});
    panel_.SetVisible(true);
}

void CGrSlotList::Hide() {
    panel_.SetVisible(false);
}

void CGrSlotList::Fill(std::size_t records, const CGrRowList::Filler& fill) {
    rows_.Fill(kRowCount, [&](Node& row, int index) {
        if (std::cmp_less(index, records)) return fill(row, index);
        for (const char* column : columns_) SetText(row, column, "...");
    });
}

// Đập hũ, "breaking the jar", is hitting the jackpot.
void CGrSlotList::UpdateTOP(std::span<const CSlotTopRow> records) {
    Fill(records.size(), [records](const Node& row, int index) {
        const CSlotTopRow& win = records[index];
        SetText(row, "TextTime", win.time);
        SetText(row, "TextName", CCommon::GetDisplayName(win.displayName, win.userName));
        SetText(row, "TextGold",
                (win.isJackpot ? "ĐẬP HŨ - " : "THẮNG LỚN - ") + CCommon::GoldFormat(win.amount));
    });
}

void CGrSlotList::UpdateME(std::span<const CSlotLogRow> records) {
    Fill(records.size(), [records](const Node& row, int index) {
        const CSlotLogRow& spin = records[index];
        SetText(row, "TextTime", spin.time);
        SetText(row, "TextRoom", RoomName(spin.lineBet));
        SetText(row, "TextGoldBet", CCommon::GoldFormat(spin.stake));
        SetText(row, "TextGoldAdd", CCommon::GoldFormat(spin.stake + spin.change));
        SetText(row, "TextResult", spin.change > 0 ? "THẮNG" : "THUA");
    });
}
