/*
 * Shows one finished round with its dice and a page of its bettors, and lets the player move
 * between rounds and pages. A tap on the strip or an arrow sends a request through AskForRound or
 * AskForPage, and the answer comes back to UpdateTKPhien, which redraws everything. The round
 * number changes as soon as it is asked for, while page and page count change with the answer. The
 * pager buttons work on offeredPages_, which ShowPager renews.
 */
#include "games/taixiu/round_detail.h"

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/services/sound.h"
#include "core/state/global.h"
#include "games/taixiu/game.h"
#include "platform/widgets/widget.h"
#include "ui/widgets/tap.h"

using CCommon::GoldFormat;
using platform::Node;
using platform::Widget;

namespace {

// The page reaches from the last finished round to this many before it.
constexpr int kRoundsBack = 17;

// The strip of recent results, from the middle of the main panel.
constexpr float kStripLeft = 110 - 335;
constexpr float kStripPitch = 26;
constexpr float kOldestBefore = 40;
constexpr float kNewestBeyond = 410;

// The position in this array picks the entry of RoundDetail::columns, so both need the same length
// and order.
constexpr std::array kColumns = {"Image_1", "Image_2"};
constexpr std::array kDice = {"xucxac1", "xucxac2", "xucxac3"};
constexpr int kBettorRows = 6;
constexpr const char* kTotalsRow = "Button6";

constexpr std::array kPageArrows = {"ButtonLeftPage2", "ButtonLeftPage", "ButtonRightPage",
                                    "ButtonRightPage2"};
constexpr std::array kPageButtons = {"ButtonSelect1", "ButtonSelect2", "ButtonSelect3"};
constexpr platform::Vec2 kPagerMiddle{467, 34};
constexpr float kPagerPitch = 74.72F;

long long LastFinishedRound() {
    return CGlobal::Inst().taiXiu->LastFinishedRound();
}

// Both ends of the strip are wide targets. The newest round's also covers the mark before it, whose own round
// is reached with the left arrow.
int RoundsBackAt(float stripX) {
    if (stripX < kOldestBefore) return kRoundsBack;
    if (stripX > kNewestBeyond) return 0;
    // Positions count from the oldest mark: 200 / 26 is cut to 7, which is 10 rounds back. At
    // exactly 410 the division gives 15, so 2 rounds back, and anything beyond that is the newest
    // round.
    return kRoundsBack - static_cast<int>(stripX / kStripPitch);
}

// The date first, and the time of day last.
std::vector<std::string> DateAndTime(const std::string& serverTime) {
    return CCommon::SplitString(CCommon::TimeFormat(serverTime), ' ');
}

Node& BettorRow(Node& column, int index) {
    return column.Get(fmt::format("Button{}", index));
}

void ShowAmounts(Node& row, std::string bet, std::string refund) {
    SetLabel(row, "TextGold", std::move(bet));
    SetLabel(row, "TextGold_0", std::move(refund));
}

void ShowColumn(Node& node, const taixiu::RoundDetail::Column& column) {
    // Stops at whichever ends first, the rows on the page or the bettors received. Rows past the
    // last bettor are not touched, so the column must have been cleared before.
    for (int index = 0; index < kBettorRows && index < std::ssize(column.bettors); ++index) {
        const taixiu::Bettor& bettor = column.bettors[index];
        Node& row = BettorRow(node, index);
        SetLabel(row, "TextTime", DateAndTime(bettor.time).back());
        SetLabel(row, "TextName", bettor.name);
        ShowAmounts(row, GoldFormat(bettor.bet), GoldFormat(bettor.refund));
    }
    ShowAmounts(node.Get(kTotalsRow), GoldFormat(column.totalBet), GoldFormat(column.totalRefund));
}

// Empties the totals too, so a page waiting for its answer shows no amounts.
void ClearColumn(Node& node) {
    for (int index = 0; index < kBettorRows; ++index) {
        for (const char* label : {"TextTime", "TextName", "TextGold", "TextGold_0"})
            SetLabel(BettorRow(node, index), label, "");
    }
    ShowAmounts(node.Get(kTotalsRow), "", "");
}

}  // namespace

CGrTaiXiuRoundDetail::CGrTaiXiuRoundDetail(Node& window, Node& panel)
    : page_(window.Get("Image_lichsu_phien")), root_(page_.Root()) {
    // The panel's position is read at the time of the touch, since the panel can be moved. With
    // the panel at x 335, a touch at 310 gives 310 - 335 + 225 = 200 on the strip.
    panel.Get<Widget>("PanelPhien").SetTouchHandler([this, &panel](const platform::Touch& touch) {
        if (touch.phase == platform::TouchPhase::Ended)
            OnBtnTKPhienClick(touch.position.x - panel.Position().x - kStripLeft);
    });
    OnTap(root_.Get<Widget>("ButtonLeftPhien"), [this] {
        // With 1000 as the last finished round, 984 may still go back to 983, and there it ends,
        // 17 rounds before the last. Adding and subtracting in long long avoids overflow of int.
        if (round_ > LastFinishedRound() - kRoundsBack) AskForRound(round_ - 1LL);
    });
    OnTap(root_.Get<Widget>("ButtonRightPhien"), [this] {
        if (round_ < LastFinishedRound()) AskForRound(round_ + 1LL);
    });
    BindPager();
    ShowPager();
}

// These taps are silent because AskForPage plays the click once it has accepted the page.
void CGrTaiXiuRoundDetail::BindPager() {
    OnSilentTap(root_.Get<Widget>("ButtonLeftPage2"), [this] { AskForPage(1); });
    OnSilentTap(root_.Get<Widget>("ButtonLeftPage"), [this] { AskForPage(bettorPage_ - 1LL); });
    OnSilentTap(root_.Get<Widget>("ButtonRightPage"), [this] { AskForPage(bettorPage_ + 1LL); });
    OnSilentTap(root_.Get<Widget>("ButtonRightPage2"), [this] { AskForPage(pageCount_); });
    for (size_t place = 0; place < kPageButtons.size(); ++place) {
        OnSilentTap(root_.Get<Widget>(kPageButtons[place]), [this, place] {
            // The place is captured and not the page number, as the pages offered change with each
            // answer. There can be fewer than three, hence the check.
            if (place < offeredPages_.size()) AskForPage(offeredPages_[place]);
        });
    }
}

void CGrTaiXiuRoundDetail::OnBtnTKPhienClick(float stripX) {
    CSound::PlaySound("sound/click.mp3");
    // The old round is cleared before the page becomes visible, so its figures do not stand there
    // until the answer comes.
    ResetTKPhien();
    AskForRound(LastFinishedRound() - RoundsBackAt(stripX));
    root_.SetVisible(true);
}

// Starts each round at page 1. Because round_ is set before the answer, a second tap on an arrow
// goes on from the round just asked for.
void CGrTaiXiuRoundDetail::AskForRound(long long round) {
    round_ = CCommon::ToInt(static_cast<double>(round));
    CPacketHandler::Inst().RequestTKPhien(round_, 1);
}

void CGrTaiXiuRoundDetail::AskForPage(long long page) {
    // Pages outside 1 to pageCount_ and the page already shown are ignored without a sound. This
    // lets the arrows pass bettorPage_ - 1 or + 1 without checking the ends themselves.
    if (page < 1 || page > pageCount_ || page == bettorPage_) return;
    CSound::PlaySound("sound/click.mp3");
    CPacketHandler::Inst().RequestTKPhien(round_, static_cast<int>(page));
}

// Clears what is displayed but keeps round, page and page count, which the arrows and the pager
// still need.
void CGrTaiXiuRoundDetail::ResetTKPhien() {
    for (const char* label : {"Text_1_0", "Text_1_1", "Text_1_1_0"}) SetLabel(root_, label, "");
    for (const char* die : kDice) root_.Get(die).SetVisible(false);
    for (const char* column : kColumns) ClearColumn(root_.Get(column));
}

void CGrTaiXiuRoundDetail::UpdateTKPhien(const taixiu::RoundDetail& detail) {
    // The numbers are stored first because the title and ShowPager are made from them.
    round_ = detail.round;
    bettorPage_ = detail.page;
    pageCount_ = detail.pageCount;

    // A page with fewer bettors than the one before would otherwise keep the old names in its
    // lower rows.
    ResetTKPhien();
    SetLabel(root_, "Text_1_0", fmt::format("Phiên {} - Ngày {}", round_, DateAndTime(detail.time).front()));
    ShowDice(detail.dice);
    for (size_t side = 0; side < kColumns.size(); ++side)
        ShowColumn(root_.Get(kColumns[side]), detail.columns[side]);
    ShowPager();
}

void CGrTaiXiuRoundDetail::ShowDice(const taixiu::Dice& dice) {
    // The first die stands for all three. If it is no face the round gets the error text in place
    // of a sum, and the dice stay hidden as ResetTKPhien left them.
    if (!taixiu::IsFace(dice.front())) return SetLabel(root_, "Text_1_1_0", "Ván lỗi");
    SetLabel(root_, "Text_1_1", std::to_string(taixiu::Sum(dice)));
    for (size_t index = 0; index < dice.size(); ++index) {
        Node& die = root_.Get(kDice[index]);
        die.SetVisible(true);
        for (int face = 1; face <= taixiu::kDieFaces; ++face)
            die.Get(fmt::format("xx{}", face)).SetVisible(face == dice[index]);
    }
}

void CGrTaiXiuRoundDetail::ShowPager() {
    // The arrows appear from four pages on; up to three pages each have a button of their own.
    for (const char* arrow : kPageArrows) root_.Get(arrow).SetVisible(pageCount_ > std::ssize(kPageButtons));

    offeredPages_ = taixiu::PagesAround(bettorPage_, pageCount_);
    // Centres the visible buttons. Three give a middle of 1 and x positions 392.28, 467 and
    // 541.72; two give 0.5 and the positions 429.64 and 504.36.
    const float middle = static_cast<float>(std::ssize(offeredPages_) - 1) / 2;
    for (size_t place = 0; place < kPageButtons.size(); ++place) {
        auto& button = root_.Get<Widget>(kPageButtons[place]);
        button.SetVisible(place < offeredPages_.size());
        if (!button.IsVisible()) continue;
        button.SetPosition(kPagerMiddle.x + (static_cast<float>(place) - middle) * kPagerPitch,
                           kPagerMiddle.y);
        // The button of the current page stays visible as a marker but is not available.
        button.SetAvailable(offeredPages_[place] != bettorPage_);
        SetLabel(button, "Text", std::to_string(offeredPages_[place]));
    }
}
