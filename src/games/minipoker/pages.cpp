/*
 * Opens the pages of the window and fills them with rows. A tap on a list's button opens the page,
 * empties it and sends a request; the rows arrive later, when the packet handler calls the
 * matching update. Opening a page hides the jackpot counter, and each page gets a callback that
 * shows it again.
 */
#include "games/minipoker/pages.h"

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/state/global.h"
#include "games/minipoker/reels.h"
#include "platform/widgets/widget.h"
#include "ui/widgets/rolling_text.h"
#include "ui/widgets/tap.h"

using platform::Node;
using platform::Widget;

namespace {

void ShowOutcome(Node& row, const std::string& time, const minipoker::Outcome& outcome) {
    SetLabel(row, "TextTime", time);
    SetLabel(row, "TextGold", CCommon::GoldFormat(outcome.stake));
    // This is what was paid and not the bare win: a stake of 500 with a win of 1,000 gives 1,500,
    // and a negative win gives 0.
    SetLabel(row, "TextGold_0", CCommon::GoldFormat(outcome.Paid()));
}

// Places for which there is no card stay empty.
void ShowCards(Node& row, const std::vector<std::string>& numbers) {
    for (int place = 0; place < minipoker::kColumns; ++place) {
        Node& card = row.Get(fmt::format("FileNode_{}", place + 1));
        card.SetVisible(place < std::ssize(numbers));
        // The test also guards the index. With the text "3,17" the places 0 and 1 get cards, while
        // 2 to 4 are hidden and `numbers` is not read for them.
        if (card.IsVisible()) ShowCardMiniPoker(card, CCommon::ParseInt(numbers[place]));
    }
}

}  // namespace

// The callbacks hold `this`, so the object must stay where it was built.
CGrMiniPokerPages::CGrMiniPokerPages(Node& window, Node& panel, CGrText& jackpot)
    : jackpot_(jackpot),
      top_(window.Get("Image_top"), minipoker::kListRows,
           {"TextTime", "TextName", "TextGold", "TextGold_0", "TextName_0"}, {}, [this] { jackpot_.Show(); }),
      history_(window.Get("Image_top_0"), minipoker::kListRows, {"TextTime", "TextGold", "TextGold_0"}, {},
               [this] { jackpot_.Show(); }),
      help_(window.Get("Image_top_0_0"), {}, [this] { jackpot_.Show(); }) {
    OnTap(panel.Get<Widget>("Button_32"), [this] {
        Open(top_);
        // Clears the rows of an earlier visit, which would otherwise pass for the answer until it
        // comes.
        UpdateTop({});
        CPacketHandler::Inst().RequestMiniPokerTop();
    });
    OnTap(panel.Get<Widget>("Button_33"), [this] {
        Open(history_);
        UpdateLichSu({});
        CPacketHandler::Inst().RequestMiniPokerLichSu();
    });
    OnTap(panel.Get<Widget>("Button_34"), [this] { OnBtnHDClick(); });
}

void CGrMiniPokerPages::UpdateTop(const std::vector<minipoker::TopRow>& wins) {
    top_.Refill(wins, [](Node& row, const minipoker::TopRow& win) {
        ShowOutcome(row, win.time, win.outcome);
        SetLabel(row, "TextName", CCommon::GetDisplayName(win.displayName, win.userName));
        SetLabel(row, "TextName_0", std::string(win.Title()));
    });
}

void CGrMiniPokerPages::UpdateLichSu(const std::vector<minipoker::HistoryRow>& spins) {
    history_.Refill([&](Node& row, int index) {
        // A row past the last spin gets an empty list, which hides its five cards.
        if (index >= std::ssize(spins)) return ShowCards(row, {});
        ShowOutcome(row, spins[index].time, spins[index].outcome);
        ShowCards(row, CCommon::SplitString(spins[index].cards, ','));
    });
}

void CGrMiniPokerPages::HideAll() {
    top_.Hide();
    history_.Hide();
    help_.Hide();
    // Needed whichever page was open, as the counter is hidden for all three.
    jackpot_.Show();
}

void CGrMiniPokerPages::Open(CGrPage& page) {
    page.Open();
    jackpot_.Hide();
}

void CGrMiniPokerPages::OnBtnHDClick() {
    // Each picture belongs to one display ratio, 1 or 10. Any other ratio leaves both as they are.
    if (const int ratio = CGlobal::Inst().displayRatio; ratio == 1 || ratio == 10) {
        help_.Root().Get("Image_7_0").SetVisible(ratio == 1);
        help_.Root().Get("Image_7").SetVisible(ratio == 10);
    }
    Open(help_);
}
