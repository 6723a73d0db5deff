/*
 * Fills the two list pages from rows that the server sends on request. A button in the panel opens
 * its page, empties it and asks for the data, and the answer arrives later through UpdateTop or
 * UpdateLichSu. The same two methods do the emptying, being called with no rows.
 */
#include "games/taixiu/lists.h"

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "platform/widgets/widget.h"
#include "ui/widgets/tap.h"

using CCommon::GoldFormat;
using platform::Node;

CGrTaiXiuLists::CGrTaiXiuLists(Node& window, Node& panel)
    : top_(window.Get("Image_top"), taixiu::kTopRows, {"TextName", "TextGold"}),
      history_(window.Get("Image_lichsu"), taixiu::kHistoryRows,
               {"TextId", "TextTime", "TextId_0", "TextId_0_0", "TextGold_0_0", "TextGold_0", "TextGold"}) {
    OnTap(panel.Get<platform::Widget>("Button_2"), [this] {
        top_.Open();
        // Clearing before the request keeps rows from an earlier opening from being taken for the
        // new answer.
        UpdateTop({});
        CPacketHandler::Inst().RequestTaiXiuTop();
    });
    OnTap(panel.Get<platform::Widget>("Button_1_0"), [this] {
        history_.Open();
        UpdateLichSu({});
        CPacketHandler::Inst().RequestTaiXiuLS();
    });
}

void CGrTaiXiuLists::UpdateTop(const std::vector<taixiu::TopRow>& winners) {
    top_.Refill([&](Node& row, int index) {
        SetLabel(row, "TextId", fmt::format("{}.", index + 1));
        // The rank is written for every row, so the first reads 1. even without a winner. The
        // index is tested before the list is accessed, and a row whose winnings are zero or less
        // keeps its name and gold blank.
        if (index >= std::ssize(winners) || winners[index].won <= 0) return;
        const taixiu::TopRow& winner = winners[index];
        SetLabel(row, "TextName", CCommon::GetDisplayName(winner.displayName, winner.userName));
        SetLabel(row, "TextGold", GoldFormat(winner.won) + " Xu");
    });
}

void CGrTaiXiuLists::UpdateLichSu(const std::vector<taixiu::HistoryRow>& bets) {
    history_.Refill(bets, [](Node& row, const taixiu::HistoryRow& bet) {
        SetLabel(row, "TextId", fmt::format("#{}", bet.round));
        SetLabel(row, "TextTime", bet.time);
        SetLabel(row, "TextId_0", bet.side == taixiu::Side::kTai ? "TÀI" : "XỈU");
        // The first side is the one the player bet on; this one is the side that won, worked out
        // from the sum of the dice.
        SetLabel(row, "TextId_0_0", taixiu::IsTai(bet.sum) ? "TÀI" : "XỈU");
        SetLabel(row, "TextGold_0_0", GoldFormat(bet.bet));
        SetLabel(row, "TextGold_0", GoldFormat(bet.refund));
        SetLabel(row, "TextGold", GoldFormat(bet.result));
    });
}
