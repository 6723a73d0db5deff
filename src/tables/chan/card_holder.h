// The card layer of the Chắn table. It has one picture for each card of the deck, and lays them out as the
// rules object has them: the local player's fan, every seat's front row and eaten row, the winner's hand and
// what is left of the stock. Hidden cards, and cards that the deck lacks, have no picture.
#pragma once

#include <vector>

#include "rules/chan/cards.h"
#include "tables/chan/card_sprite.h"

class CChanGame;
struct CGameClient;

class CGrChanCardHolder {
public:
    explicit CGrChanCardHolder(platform::Node& table);
    CGrChanCardHolder(const CGrChanCardHolder&) = delete;
    CGrChanCardHolder& operator=(const CGrChanCardHolder&) = delete;

    void SetVisible(bool visible) { root_.SetVisible(visible); }
    void OnFrame(float dt);
    // Takes every card off the table.
    void Reset();

    // A card that has just been drawn or discarded is live, and can be won on, until its bar has run out.
    bool IsLive(const CChanCard& card);
    void ResetTimeBar();
    void ShowClaimed(const CChanCard& card);

    // Stacks the local player's new hand. The layer stays hidden until the ritual is over.
    void Distribute(CChanGame& game);
    // Sorts the local player's hand and fans it out. A fresh fan opens from the middle.
    void ArrangeHoldCard(CChanGame& game, bool fresh = false);

    // These three put a card where its next move starts. A drawn or discarded card also becomes live.
    void ChanPickCard(const CChanCard& card);
    void ChanPutCard(const CChanGame& game, const CGameClient& player, const CChanCard& card);
    void LeaveHand(const CChanGame& game, const CGameClient& player, const CChanCard& card);
    void HideCard(const CChanCard& card);
    // Moves every card to its place. The newest one stands out in its row.
    void ArrangCardAllClient(CChanGame& game, const CChanCard& newest);
    // Puts one player's cards in their places at once.
    void ChanArrangeGameData(CChanGame& game, const CGameClient& player);

    // Clears the table for the winner's cards, with the winning card drawn out beside its partner.
    void ArrangeHoldCallUCard(const CChanCardSet& hand, const CChanCardSet& eatenRow,
                              const CChanCard& winningCard);
    // Opens the view of these cards, or closes it.
    void ArrangeNocCard(const CChanCardSet& stock);

private:
    enum class Motion { kAtOnce, kMoving };
    struct Spot {
        platform::Vec2 position;
        float scale;
        float degrees = 0;
    };

    CGrChanCard* GetGrCard(const CChanCard& card);
    // Takes the card there, on top of the others. Returns its picture, if it has one.
    CGrChanCard* Lay(const CChanCard& card, const Spot& spot, Motion motion);
    void ArrangeFan(CChanGame& game, Motion motion);
    void ArrangeRows(CChanGame& game, const CGameClient& player, const CChanCard& newest, Motion motion);
    void ArrangeDownCard(const CChanCardSet& frontRow, int seat, const CChanCard& newest, Motion motion);
    template <typename ColumnTop>
    void ArrangeGroupCard(const CChanCardSet& eatenRow, ColumnTop columnTop, Motion motion);

    void OnCardClick(const CChanCard& card);
    void CloseStockView();

    platform::Node& root_;
    platform::Node& stockView_;  // its cards are its children while it shows them
    std::vector<CGrChanCard> cards_;
    int topZOrder_ = 0;
};
