/*
 * Builds the Chắn table and turns the calls of the rules object into what its parts show. The
 * constructor hangs the cards, ritual, boards and overlay on the table's root, and OnFrame drives
 * those that move. A claimed win passes through ChanGsCallU, ChanShowCallU and ChanShowXuong,
 * which stop the play, list the claims and let the winner declare, and EndRound then takes the
 * boards away. ClearRound puts the parts back for the next round.
 */
#include "tables/chan/table.h"

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "rules/chan/game.h"
#include "tables/chan/layout.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"
#include "ui/widgets/fonts.h"

using platform::Vec2;

namespace {

constexpr auto kStockImage = "res/quorvel/07_gameplay/chan/chan_0000s_0002_chan-26-copy-6.png";
constexpr Vec2 kStockPos = chan::kCentrePoint + Vec2{2, 20};
constexpr Vec2 kStockCounterPos = chan::kCentrePoint - Vec2{0, 5};
constexpr Vec2 kViewerLabelPos{1056, 25};
constexpr float kDeclaringTextRise = -227;
constexpr float kBubbleShift = 180;  // beside the seats on the bottom and at the sides
constexpr float kBubbleDrop = 130;   // below the seat at the top

// Each bubble points back at its seat.
Vec2 GetBubblePos(int seat) {
    const Vec2 anchor = chan::kSeats[seat];
    // The tails given to the bubbles in the constructor follow these cases: seat 1 has its bubble
    // on the left and a tail to the right, seat 2 has it below and a tail upwards. Change both
    // together.
    switch (seat) {
        case 1: return anchor - Vec2{kBubbleShift, 0};
        case 2: return anchor - Vec2{0, kBubbleDrop};
        default: return anchor + Vec2{kBubbleShift, 0};
    }
}

}  // namespace

// Members are built in the order of their declaration, and some need earlier ones: the ritual
// takes the stock, and the ranking and the bubbles take the overlay.
CGrChan::CGrChan(platform::Node& parent)
    : CGrTable(parent, {.scene = "LayerGameChan.csb", .seats = chan::kSeats, .viewerLabel = kViewerLabelPos}),
      stock_(AddAt<platform::Sprite>(Root(), "Stock", kStockPos, kStockImage)),
      stockCounter_(chan::AddText(Root(), "TextStock", kStockCounterPos)),
      cards_(Root()),
      ritual_(Root(), stock_),
      centreBoard_(Root()),
      resultBoard_(Root()),
      declarationPanel_(parent),
      overlay_(AddAt(Root(), "Overlay", {})),
      ranking_(overlay_, CGrInGameRanking::kTablePosition),
      bubbles_{{{overlay_, BubbleTail::kLeft, GetBubblePos(0)},
                {overlay_, BubbleTail::kRight, GetBubblePos(1)},
                {overlay_, BubbleTail::kUp, GetBubblePos(2)},
                {overlay_, BubbleTail::kLeft, GetBubblePos(3)}}} {
    overlay_.SetZOrder(chan::kOverlayZ);
    stock_.SetZOrder(chan::kStockZ);
    stockCounter_.SetZOrder(chan::kStockZ);
    stockCounter_.SetFont(kBoldFont);
    stockCounter_.SetColor(platform::kBlack);
    // The button pointers are null until this call, so no method that sets button states may run
    // before it.
    BindButtons();
}

// The declaration panel does not hang under the table's root.
void CGrChan::Hide() {
    CGrTable::Hide();
    declarationPanel_.HideBgXuong();
}

void CGrChan::Clear() {
    CGui::Inst().CardHolder().Reset();
    CGrTable::Clear();
    // ClearRound leaves this board up, so a full clear has to hide it here.
    centreBoard_.Hide();
}

// What the centre board says of the last round, such as a draw, stays up until the next one begins.
void CGrChan::ClearRound() {
    cards_.Reset();
    ritual_.Reset();
    resultBoard_.Hide();
    declarationPanel_.ShowAllBtnNormal();
    // Also hides the stock and its counter, which come back through ShowStock and
    // ChanShownCountNoc.
    HideButtonControl();
    for (CGrBubbleChat& bubble : bubbles_) bubble.Hide();
}

// Also while the table is hidden, so that a declaration is read out to its end after the player leaves.
void CGrChan::OnFrame(float dt) {
    cards_.OnFrame(dt);
    ritual_.OnFrame(dt);
    resultBoard_.OnFrame(dt);
    for (CGrBubbleChat& bubble : bubbles_) bubble.OnFrame(dt);
}

void CGrChan::ShowMark(const CGameClient& player, SeatMark mark) {
    // A player without a seat on the screen is passed over.
    if (CGrClient* seat = FindSeat(player)) seat->ShowMark(mark);
}

void CGrChan::ChanShownCountNoc(int count) {
    stockCounter_.SetText(std::to_string(count));
    stockCounter_.SetVisible(true);
}

void CGrChan::ChanGsCallU(CChanGame& game) {
    HideAllTimeTurn();
    // The test for playing comes first because a viewer has no cards of his own to look up. A
    // player whose bao is set keeps his buttons as they are.
    if (game.IsPlaying() && !game.CardsOf(*game.me).bao) ChanDisableAllButtonCallU();
}

void CGrChan::ChanShowCallU(CChanGame& game) {
    std::vector<std::string> lines;
    for (const CGameClient& player : game.Players()) {
        const std::optional<CChanCard>& claim = game.CardsOf(player).claim;
        // One line for each claim, in the order of the players, and the request to wait after
        // them: two claims make three lines.
        if (!claim) continue;
        const std::string who = game.IsMe(player) ? "Bạn" : chan::NameOf(player);
        lines.push_back(who + " đã chọn Ù" + chan::GetNameCard(*claim));
        cards_.ShowClaimed(*claim);
        // Only the local player's own claim touches his time bar.
        if (game.IsMe(player)) cards_.ResetTimeBar();
    }
    lines.emplace_back("Xin chờ vài giây xem có ai khác ù nữa không...");
    centreBoard_.ShowLines(lines);
}

void CGrChan::ChanShowXuong(CChanGame& game, const CGameClient& winner, const CChanCard& winningCard) {
    // Comes first, so that no move can be tapped while the winner's cards are laid out.
    HideButtonControl();
    cards_.ArrangeHoldCallUCard(game.CardsOf(winner).hand, game.CardsOf(winner).eatenRow, winningCard);
    // Everyone sees the cards, but only the winner gets the panel. The others are told whom they
    // wait for.
    if (!game.IsMe(winner)) {
        return centreBoard_.ShowText("Xin chờ " + chan::NameOf(winner) + " xướng ...", kDeclaringTextRise);
    }
    declarationPanel_.ShowBgXuong(game.Declaration());
    centreBoard_.ShowText("Xin mời xướng ... ", kDeclaringTextRise);
}

void CGrChan::ChanUpdateInGameResult(const CGameClient& player) {
    UpdateInGameClient(player);
    ShowClientResult(player);
}

void CGrChan::EndRound() {
    HideAllTimeTurn();
    declarationPanel_.HideBgXuong();
    centreBoard_.Hide();
    // ChanShowXuong has hidden this button along with the rest, so it is shown again for a look at
    // what was left in the stock.
    ShowStockViewButton();
}
