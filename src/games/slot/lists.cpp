/*
 * Opens the two list pages and fills them from the server's answers. A button shows its page,
 * empties it and sends the request; UpdateTOP or UpdateME later fills in the rows.
 */
#include "games/slot/lists.h"

#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "platform/widgets/widget.h"
#include "ui/widgets/tap.h"

using CCommon::GoldFormat;
using platform::Node;

namespace {

// Any bet other than 1,000 and 10,000 gets the last name.
const char* RoomName(double lineBet) {
    if (lineBet == 1'000) return "Thóc bạc";
    return lineBet == 10'000 ? "Tóc vàng" : "Thóc giống";
}

}  // namespace

CGrSlotLists::CGrSlotLists(Node& screen)
    : top_(screen.Get("Panel_TOP"), slot::kListRows, {"TextTime", "TextName", "TextGold"}, kSlotPageStyle),
      log_(screen.Get("Panel_ME"), slot::kListRows,
           {"TextTime", "TextRoom", "TextGoldBet", "TextGoldAdd", "TextResult"}, kSlotPageStyle) {
    OnTap(screen.Get<platform::Widget>("Button_2"), [this] {
        top_.Open();
        // Blanks the rows, so that the previous answer is not on show while the new one is
        // awaited.
        UpdateTOP({});
        CPacketHandler::Inst().RequestTOPSlot();
    });
    OnTap(screen.Get<platform::Widget>("Button_3"), [this] {
        log_.Open();
        UpdateME({});
        CPacketHandler::Inst().RequestMESlot();
    });
}

// Đập hũ, "breaking the jar", is hitting the jackpot.
void CGrSlotLists::UpdateTOP(const std::vector<slot::TopRow>& wins) {
    top_.Refill(wins, [](Node& row, const slot::TopRow& win) {
        SetLabel(row, "TextTime", win.time);
        SetLabel(row, "TextName", CCommon::GetDisplayName(win.displayName, win.userName));
        SetLabel(row, "TextGold", (win.isJackpot ? "ĐẬP HŨ - " : "THẮNG LỚN - ") + GoldFormat(win.amount));
    });
}

void CGrSlotLists::UpdateME(const std::vector<slot::LogRow>& spins) {
    log_.Refill(spins, [](Node& row, const slot::LogRow& spin) {
        SetLabel(row, "TextTime", spin.time);
        SetLabel(row, "TextRoom", RoomName(spin.lineBet));
        SetLabel(row, "TextGoldBet", GoldFormat(spin.stake));
        // The change already has the stake taken off: for a stake of 1,000 and a change of 500
        // this shows 1,500, and for a change of -1,000 it shows 0.
        SetLabel(row, "TextGoldAdd", GoldFormat(spin.stake + spin.change));
        // Getting back just the stake is a change of 0 and counts as a loss.
        SetLabel(row, "TextResult", spin.change > 0 ? "THẮNG" : "THUA");
    });
}

void CGrSlotLists::Hide() {
    top_.Hide();
    log_.Hide();
}
