/*
 * Connects the buttons of a Phỏm table to requests on the rules object, and shows the open moves
 * and the results. A tap on a move button passes through BindMove, which checks the turn before it
 * sends the request. OfferMove sets the usable buttons and whether several cards may be selected,
 * which OnCardUp reads at the next tap. The selection itself is kept by the rules object, so that
 * is changed first and the pictures follow.
 */
#include "tables/phom/table.h"

#include "core/services/sound.h"
#include "core/state/global.h"
#include "platform/widgets/widget.h"
#include "rules/phom/game.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"
#include "ui/widgets/tap.h"

using phom::SubStage;
using platform::Widget;

namespace {

constexpr platform::Vec2 kSeats[] = {{100, 80}, {1011, 370}, {568, 555}, {125, 370}};
constexpr SeatMark kRankMarks[] = {SeatMark::kNhat, SeatMark::kNhi, SeatMark::kBa, SeatMark::kBet};
constexpr float kUEffectSeconds = 3;

}  // namespace

CGrPhom::CGrPhom(platform::Node& parent)
    : CGrCardTable(parent, {.scene = "LayerGamePhom.csb", .seats = kSeats, .ranked = true}),
      sortButton_(Root().Get<Widget>("ButtonSort")),
      putButton_(Root().Get<Widget>("ButtonPut")),
      pickButton_(Root().Get<Widget>("ButtonPick")),
      downButton_(Root().Get<Widget>("ButtonDown")),
      sendButton_(Root().Get<Widget>("ButtonSend")),
      eatButton_(Root().Get<Widget>("ButtonEat")) {
    OnTap(sortButton_, [this] { OnButtonSortClick(); });
    BindMove(putButton_, &CPhomGame::RequestTalaPutCard);
    BindMove(pickButton_, &CPhomGame::RequestTalaPickCard, /*greysAtOnce=*/true);
    BindMove(downButton_, &CPhomGame::RequestTalaDownCard);
    BindMove(sendButton_, &CPhomGame::RequestTalaContributeCard);
    BindMove(eatButton_, &CPhomGame::RequestEatCard, /*greysAtOnce=*/true);
}

CPhomGame& CGrPhom::Game() {
    return *CGlobal::Inst().LogicAs<CPhomGame>();
}

void CGrPhom::BindMove(Widget& button, void (CPhomGame::*request)(), bool greysAtOnce) {
    OnTap(button, [&button, request, greysAtOnce] {
        // The button greys at the tap itself, before the turn is looked up; the other moves leave
        // their button as it is.
        if (greysAtOnce) SetButtonDisable(button);
        if (Game().IsMyTurn()) (Game().*request)();
    });
}

void CGrPhom::ClearRound() {
    HideButtonControl();
    selectsSeveral_ = false;
}

void CGrPhom::OnFinishSetCard() {
    HideButtonControl();
    for (Widget* button : {&sortButton_, &pickButton_, &putButton_}) button->SetVisible(Game().IsPlaying());
}

void CGrPhom::OfferMove(SubStage subStage) {
    if (subStage == SubStage::kNoMove) return HideButtonControl();
    // Eating and laying down can take several cards, so earlier selections are kept; for a draw or
    // a discard a new selection replaces the old one.
    selectsSeveral_ = subStage == SubStage::kEatOrDraw || subStage == SubStage::kLayDown;
    if (selectsSeveral_) {
        ShowOnlyButtonSort();
    } else {
        // Pick and Put both stay in view here, disabled, and the lines below enable the one that
        // applies. For kDiscard that leaves Sort and Put usable beside a grey Pick.
        ShowWaitingButtons();
    }
    if (subStage == SubStage::kDiscard) SetButtonNormal(putButton_);
    if (subStage == SubStage::kDraw || subStage == SubStage::kEatOrDraw) SetButtonNormal(pickButton_);
    if (subStage == SubStage::kEatOrDraw) SetButtonNormal(eatButton_);
    if (subStage == SubStage::kLayDown) {
        SetButtonNormal(downButton_);
        SetButtonNormal(sendButton_);
    }
}

void CGrPhom::ShowWaitingButtons() {
    ShowOnlyButtonSort();
    for (Widget* button : {&pickButton_, &putButton_}) {
        button->SetVisible(true);
        SetButtonDisable(*button);
    }
}

void CGrPhom::ShowOnlyButtonSort() {
    HideButtonControl();
    SetButtonNormal(sortButton_);
}

void CGrPhom::HideButtonControl() {
    for (Widget* button :
         {&sortButton_, &putButton_, &pickButton_, &downButton_, &sendButton_, &eatButton_}) {
        button->SetVisible(false);
    }
}

void CGrPhom::HideButtonEatCard() {
    eatButton_.SetVisible(false);
}

void CGrPhom::HideButtonDownCard() {
    downButton_.SetVisible(false);
}

void CGrPhom::OnButtonSortClick() {
    Game().ArrangeCard();
    ArrangeHoldCard();
    CSound::PlaySound("sound/XepBai.mp3");
}

void CGrPhom::OnCardUp(CGrCard& card) {
    CPhomGame& game = Game();
    if (!game.IsPlaying() || !card.LiesIn(0, CardPlace::kHand)) return;
    const CPhomCardSet& hand = game.CardsOf(*game.me).hand;
    // The picture carries the pool's numbering and the hand the rules' own, so each held card is
    // converted before it is compared.
    const auto tapped = std::ranges::find(hand, card.Card(), [this](CCard held) { return ToPoolCard(held); });
    if (tapped == hand.end()) return;

    CSound::PlaySound("sound/select_card.mp3");
    Cards().OnTopIndex(card);
    if (game.CheckCardSelected(*tapped)) {
        game.UnselectCard(*tapped);
    } else {
        // Must come before SelectCard, or the card just tapped would be dropped as well.
        if (!selectsSeveral_) game.UnselectAllCard();
        game.SelectCard(*tapped);
    }
    ShowSelection();
}

void CGrPhom::ShowClientResult(const CGameClient& player, phom::Outcome outcome, int rank) {
    CGrClient* seat = FindSeat(player);
    if (!seat) return;
    seat->ShowGoldAdd(player.goldChange);
    switch (outcome) {
        case phom::Outcome::kMom: seat->ShowMark(SeatMark::kMom); break;
        case phom::Outcome::kRanked:
            // Rank 1 takes entry 0, kNhat, and rank 4 takes entry 3, kBet; a rank of 0 or 5 gets
            // no mark.
            if (rank >= 1 && rank <= std::ssize(kRankMarks)) seat->ShowMark(kRankMarks[rank - 1]);
            break;
        case phom::Outcome::kU:
            CGui::Inst().Popups().ShowPopupEffect(WinEffect::kJackpot, kUEffectSeconds);
            seat->ShowMark(SeatMark::kU);
            break;
    }
}
