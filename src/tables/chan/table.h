// The screen of Chắn: four seats around the stock, on a mat of its own. It has its own cards, and it owns the
// ritual of the deal, the boards and the declaration panel. The rules object drives all of them.
#pragma once

#include <array>
#include <initializer_list>

#include "tables/chan/boards.h"
#include "tables/chan/card_holder.h"
#include "tables/chan/declaration_panel.h"
#include "tables/chan/parts.h"
#include "tables/chan/ritual.h"
#include "tables/shared/bubble_chat.h"
#include "tables/shared/in_game_ranking.h"
#include "tables/shared/seat_marks.h"
#include "tables/shared/table.h"

enum class ChanMove {
    kDraw,
    kTake,  // by eating or by chíu
    kPass,
    kDiscard,
};

class CGrChan : public CGrTable {
public:
    explicit CGrChan(platform::Node& parent);

    void Hide() override;
    void Clear() override;
    void OnFrame(float dt) override;

    CGrChanCardHolder& Cards() { return cards_; }
    CGrChanDistributeHolder& Ritual() { return ritual_; }
    CGrChanResultBoard& ResultBoard() { return resultBoard_; }

    void ShowMark(const CGameClient& player, SeatMark mark);
    void ShowStock() { stock_.SetVisible(true); }
    void ChanShownCountNoc(int count);
    void ChanShowText(const std::string& text) { centreBoard_.ShowText(text, 0); }
    void ChanHideText() { centreBoard_.Hide(); }
    // The play has stopped for claims of the win.
    void ChanGsCallU(CChanGame& game);
    // Lists who has claimed the win.
    void ChanShowCallU(CChanGame& game);
    // Shows the winner's cards, and lets him declare if he is the local player.
    void ChanShowXuong(CChanGame& game, const CGameClient& winner, const CChanCard& winningCard);
    void ChanUpdateInGameResult(const CGameClient& player);
    void EndRound();

    // The states of the buttons (table_buttons.cpp). Each of these shows all six first, and the stock with
    // them.
    void DisableAllButton();
    void ChanShowButtonTurn(const CChanGame& game);
    void ChanShowButtonNotTurn();
    // After a move by the local player, and after one by another.
    void ChanSetStageButton(ChanMove move);
    void ChanSetStageButtonU(ChanMove move);
    // While claims are heard, whoever was in the play may add his own.
    void ChanDisableAllButtonCallU();

    void ShowPickButton();
    void ShowStockViewButton();

private:
    using Buttons = std::initializer_list<platform::Widget*>;

    void ClearRound() override;
    CGrInGameRanking* Ranking() override { return &ranking_; }

    void BindButtons();
    std::array<platform::Widget*, 6> ActionButtons() const {
        return {eat_, chiu_, put_, under_, pick_, win_};
    }
    void ShowAllButton();
    void HideButtonControl();
    static void SetAvailable(Buttons buttons, bool available);

    // The local player is playing when these are called.
    void OnButtonEatClick(CChanGame& game);
    void OnButtonChiuClick(CChanGame& game);
    void OnButtonPutClick(CChanGame& game);
    void OnButtonUnderClick(CChanGame& game);
    void OnButtonPickClick(CChanGame& game);
    void OnButtonWinClick(CChanGame& game);
    // For viewers too.
    void OnButtonStockViewClick();

    platform::Node& stock_;
    platform::Label& stockCounter_;
    CGrChanCardHolder cards_;
    CGrChanDistributeHolder ritual_;
    CGrChanCentreBoard centreBoard_;
    CGrChanResultBoard resultBoard_;
    CGrChanXuong declarationPanel_;
    // Over the cards: a ranking of its own, and a bubble for each seat.
    platform::Node& overlay_;
    CGrInGameRanking ranking_;
    std::array<CGrBubbleChat, 4> bubbles_;

    platform::Widget* eat_ = nullptr;
    platform::Widget* chiu_ = nullptr;
    platform::Widget* put_ = nullptr;
    platform::Widget* under_ = nullptr;
    platform::Widget* pick_ = nullptr;
    platform::Widget* win_ = nullptr;
    platform::Widget* stockView_ = nullptr;
};
