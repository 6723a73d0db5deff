// The buttons of the Chắn table: when each can be used, and what it asks the server for.

#include "platform/scene/label.h"
#include "platform/widgets/widget.h"
#include "rules/chan/game.h"
#include "tables/chan/table.h"
#include "ui/widgets/tap.h"

using platform::Widget;

void CGrChan::BindButtons() {
    // Finds a button of the scene by name and ties it to a handler. The handler may use the local
    // player's cards without a test, because a tap is dropped here unless he is playing.
    const auto bind = [this](std::string_view name, void (CGrChan::*handler)(CChanGame&)) {
        Widget& button = Root().Get<Widget>(name);
        OnTap(button, [this, handler] {
            // The game is looked up at each tap and not kept, as the table may outlive it.
            if (CChanGame* game = chan::CurrentGame(); game && game->IsPlaying()) (this->*handler)(*game);
        });
        return &button;
    };
    eat_ = bind("ButtonAn", &CGrChan::OnButtonEatClick);
    chiu_ = bind("ButtonChiu", &CGrChan::OnButtonChiuClick);
    put_ = bind("ButtonDanh", &CGrChan::OnButtonPutClick);
    under_ = bind("ButtonDuoi", &CGrChan::OnButtonUnderClick);
    pick_ = bind("ButtonBoc", &CGrChan::OnButtonPickClick);
    win_ = bind("ButtonU", &CGrChan::OnButtonWinClick);

    stockView_ = &Root().Get<Widget>("ButtonXemNoc");
    // Bound without the test for playing, so that viewers can open the stock too.
    OnTap(*stockView_, [this] { OnButtonStockViewClick(); });
}

// --- States

void CGrChan::SetAvailable(Buttons buttons, bool available) {
    for (Widget* button : buttons) button->SetAvailable(available);
}

void CGrChan::ShowAllButton() {
    // Only visibility changes here. Whether a button can be used stays as it was, and
    // ChanSetStageButtonU builds on that.
    ShowStock();
    for (Widget* button : ActionButtons()) button->SetVisible(true);
}

void CGrChan::HideButtonControl() {
    // Must come before the hiding, because it makes all six buttons and the stock visible.
    DisableAllButton();
    for (Widget* button : ActionButtons()) button->SetVisible(false);
    stockView_->SetVisible(false);
    stock_.SetVisible(false);
    stockCounter_.SetVisible(false);
}

void CGrChan::DisableAllButton() {
    ShowAllButton();
    for (Widget* button : ActionButtons()) SetButtonDisable(*button);
}

void CGrChan::ChanShowButtonTurn(const CChanGame& game) {
    DisableAllButton();
    switch (game.TurnKind()) {
        case chan::TurnKind::kDiscard:
            // Discarding and passing exclude each other, so one of the two buttons is hidden in
            // every kind of turn but kNone, which leaves all six visible and disabled.
            under_->SetVisible(false);
            SetButtonNormal(*put_);
            break;
        case chan::TurnKind::kEatOrPass:
            put_->SetVisible(false);
            // The draw button stays visible but disabled here, as the pass button does in the next
            // case.
            SetAvailable({chiu_, eat_, win_, under_}, true);
            break;
        case chan::TurnKind::kEatOrDraw:
            put_->SetVisible(false);
            SetAvailable({chiu_, eat_, win_, pick_}, true);
            break;
        case chan::TurnKind::kNone: break;
    }
    // After the switch, since a win on the hand does not depend on the kind of turn, and
    // DisableAllButton has just switched the button off.
    if (game.MayWinOnHand()) SetButtonNormal(*win_);
}

void CGrChan::ChanShowButtonNotTurn() {
    DisableAllButton();
    SetAvailable({win_, chiu_}, true);
}

void CGrChan::ChanSetStageButton(ChanMove move) {
    DisableAllButton();
    // After a pass or a discard neither branch applies, and all six stay disabled.
    if (move == ChanMove::kDraw) SetAvailable({chiu_, eat_, win_, under_}, true);
    if (move == ChanMove::kTake) {
        under_->SetVisible(false);
        SetButtonNormal(*put_);
    }
}

void CGrChan::ChanSetStageButtonU(ChanMove move) {
    // Does not disable everything first, so after a take the win and chíu buttons keep the state
    // they had. After any other move they are switched on.
    ShowAllButton();
    SetAvailable({pick_, under_, eat_, put_}, false);
    if (move != ChanMove::kTake) SetAvailable({win_, chiu_}, true);
}

void CGrChan::ChanDisableAllButtonCallU() {
    // Read before DisableAllButton, which shows every button and would make this true for
    // everyone.
    const bool wasInPlay = win_->IsVisible();
    DisableAllButton();
    win_->SetAvailable(wasInPlay);
}

void CGrChan::ShowPickButton() {
    pick_->SetVisible(true);
}

void CGrChan::ShowStockViewButton() {
    stockView_->SetVisible(true);
}

// --- Taps

void CGrChan::OnButtonEatClick(CChanGame& game) {
    const std::optional<CChanCard>& own = game.SelectedCard();
    const std::optional<CChanCard> offered = game.CardToEat();
    // Only the values have to match. Without a selected card or one to eat, the tap does nothing.
    if (!own || !offered || own->value != offered->value) return;
    // Refused here with a message, before any request goes out, and the button stays usable for
    // another choice.
    if (chan::CheckAnCaDoiCho(game.CardsOf(*game.me), *offered, *own)) {
        return ShowNotifyPopup("Bạn không được ăn cạ đổi chờ!");
    }
    game.RequestChanEatCard(*own);
    SetButtonDisable(*eat_);
}

void CGrChan::OnButtonChiuClick(CChanGame& game) {
    // A hidden table card ends the test before the hand is checked against it.
    if (game.TableCard().IsHidden() || !chan::CheckCanChiu(game.CardsOf(*game.me), game.TableCard())) return;
    game.RequestChanChiuCard();
    SetButtonDisable(*chiu_);
}

void CGrChan::OnButtonPutClick(CChanGame& game) {
    // The selection is optional, so it is tested before it is read.
    if (!game.SelectedCard()) return;
    game.RequestChanPutCard(*game.SelectedCard());
    SetButtonDisable(*put_);
}

void CGrChan::OnButtonUnderClick(CChanGame& game) {
    game.RequestChanUnderCard();
    SetButtonDisable(*under_);
}

void CGrChan::OnButtonPickClick(CChanGame& game) {
    game.RequestChanPickCard();
    SetButtonDisable(*pick_);
}

void CGrChan::OnButtonWinClick(CChanGame& game) {
    const chan::WinCheck check = game.CheckCanU();
    // These two answers end the tap and leave the buttons alone, so the player can go on with his
    // turn.
    if (check == chan::WinCheck::kWideChiChi) return ShowNotifyPopup("Bạn không thể Ù Chi rộng ...");
    if (check == chan::WinCheck::kNo) return ShowNotifyPopup("Bạn chưa thể Ù ...");
    // Only a warning: the server has the last word.
    if (chan::CheckUWrong(game.CardsOf(*game.me))) ShowNotifyPopup("Bạn không thể Ù vì ăn sai ...");
    // A claim closes every other move as well, not just its own button.
    DisableAllButton();
    game.RequestChanU();
}

void CGrChan::OnButtonStockViewClick() {
    const CChanGame* game = chan::CurrentGame();
    // One card or none is not worth opening: a count of 1 returns, and 2 goes on.
    if (!game || game->StockCount() <= 1) return;
    // During play the stock stays closed. It opens only while the win is declared or the result is
    // shown.
    if (game->stage == CGameLogic::kStageResult || game->stage == chan::kStageDeclaring) {
        cards_.ArrangeNocCard(game->ShownStock());
    }
}
