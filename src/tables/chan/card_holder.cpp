/*
 * Turns the card sets of the rules object into places for a fixed set of pictures. Every placing
 * goes through `Lay`, which puts the card above those laid before it, so the order of the calls
 * decides what covers what. A move starts from where a visible picture stands. A card is therefore
 * first put at its starting point, such as the stock or a seat, and the rows and the fan are
 * arranged afterwards. `Reset` ends a layout and restarts the stacking order.
 */
#include "tables/chan/card_holder.h"

#include "core/services/sound.h"
#include "platform/widgets/button.h"
#include "rules/chan/game.h"
#include "tables/chan/layout.h"
#include "tables/chan/parts.h"
#include "ui/gui.h"
#include "ui/widgets/motion.h"
#include "ui/widgets/tap.h"

using platform::Vec2;

namespace {

constexpr float kMoveSeconds = .3f;
constexpr Vec2 kStockPos{0, -109};

constexpr float kHandScale = .6f;
constexpr float kSelectedRise = 15;

constexpr float kRowScale = .4f;
constexpr float kNewestScale = .45f;
// A picture grows from its pivot below the face, so the larger scale also lifts the face; this
// drop takes back some of that.
constexpr Vec2 kNewestDrop{0, 10};
// How far each card of a group lies below the one before.
constexpr float kPlainDrop = 30;
constexpr float kEatenDrop = 40;
constexpr float kChiuDrop = 14;

constexpr float kShownScale = .5f;  // the winner's hand and the stock
constexpr Vec2 kWinnerFanRise{0, 110};
constexpr float kWinningCardRise = 40;

constexpr Vec2 kStockPanelPos{0, -45};
constexpr platform::Size kStockPanelSize{605, 225};

// Later seats lie on top, and the local player's above all.
constexpr int kSeatsBackToFront[] = {2, 1, 3, 0};

}  // namespace

CGrChanCardHolder::CGrChanCardHolder(platform::Node& table)
    : root_(chan::AddLayer(table, "ChanCards", chan::kCardsZ)),
      stockView_(chan::AddLayer(table, "StockView", chan::kStockViewZ)) {
    cards_.reserve(chan::kDeckSize);
    // The pictures are stored in the order of `chan::CardAt`, and `GetGrCard` looks them up by
    // `chan::GetIndexCard`, so the two numberings must agree.
    for (int index = 0; index < chan::kDeckSize; ++index) {
        const CChanCard card = chan::CardAt(index);
        OnSilentTap(cards_.emplace_back(root_, card).Face(), [this, card] { OnCardClick(card); });
    }

    auto& panel = chan::AddPanel(stockView_, "StockPanel", kStockPanelPos, kStockPanelSize);
    auto& close = AddAt<platform::Button>(panel, "ButtonClose", {panel.Width(), panel.Height()},
                                          "res/quorvel/01_splash/splash_popup_bt_close.png");
    OnTap(close, [this] {
        // Only this button clears `reshowMessage`; the other ways to `CloseStockView` leave it as
        // it is.
        CGui::Inst().reshowMessage = false;
        CloseStockView();
    });
    Reset();
}

void CGrChanCardHolder::OnFrame(float dt) {
    for (CGrChanCard& picture : cards_) picture.OnFrame(dt);
}

void CGrChanCardHolder::Reset() {
    CloseStockView();
    for (CGrChanCard& picture : cards_) picture.Reset();
    // The count can restart because every picture is hidden by now, and `Lay` gives a new order to
    // each card that comes back.
    topZOrder_ = 0;
}

// The pointer leads into `cards_`, which does not grow after the constructor, so it stays good as
// long as the holder lives.
CGrChanCard* CGrChanCardHolder::GetGrCard(const CChanCard& card) {
    const int index = chan::GetIndexCard(card);
    return index < 0 ? nullptr : &cards_[index];
}

CGrChanCard* CGrChanCardHolder::Lay(const CChanCard& card, const Spot& spot, Motion motion) {
    CGrChanCard* picture = GetGrCard(card);
    if (!picture) return nullptr;
    platform::Node& node = picture->Root();
    // Attaching again raises the card above the earlier ones, and also brings it back from the
    // stock view if it was there.
    root_.Attach(node.Shared(), ++topZOrder_);
    // A card that has left the hand must not react to taps. `ArrangeFan` turns touch on again for
    // the cards that it lays.
    picture->Face().SetTouchable(false);
    if (card.origin == CChanCard::Origin::kDrawn) picture->ShowHover();

    // A hidden picture has no sensible place to start from, so it appears at its goal even when a
    // move is asked for.
    if (motion == Motion::kMoving && node.IsVisible()) {
        CCommon::MoveAndScaleAndRotate(node, spot.position, spot.scale, spot.degrees, kMoveSeconds);
    } else {
        picture->Place(spot.position, spot.scale, spot.degrees);
    }
    return picture;
}

// --- Live cards

bool CGrChanCardHolder::IsLive(const CChanCard& card) {
    const CGrChanCard* picture = GetGrCard(card);
    return picture && picture->IsLive();
}

void CGrChanCardHolder::ResetTimeBar() {
    for (CGrChanCard& picture : cards_) picture.HideBar();
}

void CGrChanCardHolder::ShowClaimed(const CChanCard& card) {
    if (CGrChanCard* picture = GetGrCard(card)) picture->ShowOver(true);
}

// --- The local player's hand

void CGrChanCardHolder::Distribute(CChanGame& game) {
    Reset();
    SetVisible(false);
    if (!game.IsPlaying()) return;
    for (const CChanCard& card : game.CardsOf(*game.me).hand) {
        Lay(card, {chan::GetDistributePos(0), kHandScale}, Motion::kAtOnce);
    }
}

void CGrChanCardHolder::ArrangeHoldCard(CChanGame& game, bool fresh) {
    if (!game.IsPlaying()) return;
    if (fresh) {
        CChanClient& mine = game.CardsOf(*game.me);
        mine.arranged = true;
        // All cards start unturned at the fan's pivot. This also makes them visible, without which
        // `ArrangeFan` would place them at once instead of moving them.
        for (const CChanCard& card : mine.hand)
            Lay(card, {chan::GetDistributePos(0), kHandScale}, Motion::kAtOnce);
    }
    ArrangeFan(game, Motion::kMoving);
}

void CGrChanCardHolder::ArrangeFan(CChanGame& game, Motion motion) {
    CChanCardSet& hand = game.CardsOf(*game.me).hand;
    // The sorted order is written back to the rules object, so indices into its hand do not
    // outlast this call.
    hand = chan::Sort(hand);
    for (int i = 0; i < hand.Size(); ++i) {
        const float degrees = chan::GetFanAngle(i, hand.Size());
        const float rise = game.CheckCardSelected(hand[i]) ? kSelectedRise : 0;
        // A selected card slides 15 points outwards along its own angle, not straight up: by (0,
        // 15) at 0 degrees, but by (15, 0) at 90.
        const Spot spot{chan::GetDistributePos(0) + chan::AlongFan(degrees, rise), kHandScale, degrees};
        if (CGrChanCard* picture = Lay(hand[i], spot, motion)) picture->Face().SetTouchable(true);
    }
}

void CGrChanCardHolder::OnCardClick(const CChanCard& card) {
    CChanGame* game = chan::CurrentGame();
    // A refused selection makes no sound and leaves the fan alone.
    if (!game || !game->ToggleSelection(card)) return;
    CSound::PlaySound("sound/select_card.mp3");
    ArrangeHoldCard(*game);
}

// --- The rows

void CGrChanCardHolder::ChanPickCard(const CChanCard& card) {
    if (CGrChanCard* picture = Lay(card, {kStockPos, kHandScale}, Motion::kAtOnce)) picture->ShowBar();
}

// The bar runs on while the card moves to its row, since neither `Lay` nor `Place` stops it.
void CGrChanCardHolder::ChanPutCard(const CChanGame& game, const CGameClient& player, const CChanCard& card) {
    LeaveHand(game, player, card);
    if (CGrChanCard* picture = GetGrCard(card)) picture->ShowBar();
}

void CGrChanCardHolder::LeaveHand(const CChanGame& game, const CGameClient& player, const CChanCard& card) {
    // The local player's card already lies in the fan and starts its move from there; another
    // player's appears at the pivot of his seat.
    if (!game.IsMe(player))
        Lay(card, {chan::GetDistributePos(game.SeatOf(player)), kHandScale}, Motion::kAtOnce);
}

void CGrChanCardHolder::HideCard(const CChanCard& card) {
    if (CGrChanCard* picture = GetGrCard(card)) picture->Reset();
}

void CGrChanCardHolder::ArrangCardAllClient(CChanGame& game, const CChanCard& newest) {
    for (const int seat : kSeatsBackToFront) {
        for (const CGameClient& player : game.Players()) {
            if (game.SeatOf(player) == seat) ArrangeRows(game, player, newest, Motion::kMoving);
        }
    }
    // The hand comes after all the rows, so that it covers them.
    ArrangeHoldCard(game);
}

void CGrChanCardHolder::ChanArrangeGameData(CChanGame& game, const CGameClient& player) {
    ArrangeRows(game, player, /*newest=*/{}, Motion::kAtOnce);
    if (!game.IsMe(player)) return;
    game.CardsOf(player).arranged = true;
    ArrangeFan(game, Motion::kAtOnce);
}

void CGrChanCardHolder::ArrangeRows(CChanGame& game, const CGameClient& player, const CChanCard& newest,
                                    Motion motion) {
    const int seat = game.SeatOf(player);
    // Binds the seat, so that `ArrangeGroupCard` needs to know only groups and can serve the
    // winner's layout too.
    const auto columnTop = [seat](int group, int groups) {
        return chan::GetGroupCardPos(seat, group, groups);
    };
    ArrangeDownCard(game.CardsOf(player).frontRow, seat, newest, motion);
    ArrangeGroupCard(game.CardsOf(player).eatenRow, columnTop, motion);
}

void CGrChanCardHolder::ArrangeDownCard(const CChanCardSet& frontRow, int seat, const CChanCard& newest,
                                        Motion motion) {
    for (int i = 0; i < frontRow.Size(); ++i) {
        const Vec2 place = chan::GetDownCardPos(seat, i, frontRow.Size());
        const bool isNewest = frontRow[i].IsSameCard(newest);
        Lay(frontRow[i], isNewest ? Spot{place - kNewestDrop, kNewestScale} : Spot{place, kRowScale}, motion);
    }
}

template <typename ColumnTop>
void CGrChanCardHolder::ArrangeGroupCard(const CChanCardSet& eatenRow, ColumnTop columnTop, Motion motion) {
    // Groups count from 1, so the last card's group is also the number of groups, provided that
    // the row is in group order. A row of fewer than two cards counts as none, and an empty one is
    // never asked for its last card.
    const int groups = eatenRow.Size() < 2 ? 0 : eatenRow.GetLast()->group;
    float drop = kPlainDrop;
    for (const CChanCard& card : eatenRow) {
        // The drop carries over: a card without a meld keeps the one used for the card before it.
        // In a `kChiu` group, the cards with `groupIndex` 0 to 3 lie 0, 14, 28 and 42 below the
        // column's top.
        if (card.meld != CChanCard::Meld::kNone)
            drop = card.meld == CChanCard::Meld::kChiu ? kChiuDrop : kEatenDrop;
        const Vec2 place =
            columnTop(card.group, groups) - Vec2{0, drop * static_cast<float>(card.groupIndex)};
        Lay(card, {place, kRowScale}, motion);
    }
}

// --- After the win

void CGrChanCardHolder::ArrangeHoldCallUCard(const CChanCardSet& hand, const CChanCardSet& eatenRow,
                                             const CChanCard& winningCard) {
    CloseStockView();
    // Whatever is not laid again below, such as the front rows, stays hidden.
    for (CGrChanCard& picture : cards_) picture.Root().SetVisible(false);

    const CChanCardSet sorted = chan::Sort(hand);
    const int lone = chan::GetIndexU(sorted, winningCard);
    // Without a lone card to complete, the winning card goes beside the last one of the hand.
    const int partner = lone >= 0 ? lone : sorted.Size() - 1;
    const Vec2 pivot = chan::GetDistributePos(0) + kWinnerFanRise;
    for (int i = 0; i < sorted.Size(); ++i) {
        const float degrees = chan::GetFanAngle(i, sorted.Size());
        Lay(sorted[i], {pivot, kShownScale, degrees}, Motion::kAtOnce);
        // Laid between its partner and the next card, the winning card covers the first and is
        // covered by the second. It shares its partner's angle but lies 40 points further out.
        if (i == partner) {
            const Spot drawnOut{pivot + chan::AlongFan(degrees, kWinningCardRise), kShownScale, degrees};
            if (CGrChanCard* picture = Lay(winningCard, drawnOut, Motion::kAtOnce)) picture->ShowOver(false);
        }
    }
    ArrangeGroupCard(eatenRow, chan::GetDeclaredGroupPos, Motion::kAtOnce);
}

void CGrChanCardHolder::ArrangeNocCard(const CChanCardSet& stock) {
    if (stockView_.IsVisible()) return CloseStockView();
    stockView_.SetVisible(true);
    for (int i = 0; i < stock.Size(); ++i) {
        const Spot spot{chan::GetStockViewPos(i, stock.Size()), kShownScale};
        // `Lay` attaches the picture to the card layer, so it must change parents afterwards. Both
        // layers have the same origin, so its position holds.
        if (CGrChanCard* picture = Lay(stock[i], spot, Motion::kAtOnce))
            stockView_.Attach(picture->Root().Shared());
    }
}

void CGrChanCardHolder::CloseStockView() {
    stockView_.SetVisible(false);
    for (CGrChanCard& picture : cards_) {
        // `Reset` does not change the parent. The card stays here, hidden, until `Lay` takes it
        // back, and resetting it again does no harm.
        if (picture.Root().Parent() == &stockView_) picture.Reset();
    }
}
