// The ritual before the deal. The deck is spread into five piles. One player picks the pile that becomes the
// stock (chọn nọc) and turns up a card from another (bốc cái), and then the piles fly to the players. The
// server decides who picks and what is drawn: this layer only shows it, and asks.
#pragma once

#include <array>
#include <vector>

#include "rules/chan/messages.h"
#include "tables/chan/card_sprite.h"

namespace platform {
class Label;
}

class CChanGame;
struct CGameClient;

class CGrChanDistributeHolder {
public:
    // `stock` is the table's picture of the stock, which appears once the piles are dealt.
    CGrChanDistributeHolder(platform::Node& table, platform::Node& stock);
    CGrChanDistributeHolder(const CGrChanDistributeHolder&) = delete;
    CGrChanDistributeHolder& operator=(const CGrChanDistributeHolder&) = delete;

    void Start();
    void Reset();
    void OnFrame(float dt);

    // Both ignore a pile that cannot be picked.
    void ChonNoc(int pile);
    void BocCai(int pile, CCard face, const CGameClient& drawer);

private:
    enum class Phase { kIdle, kSpreading, kChoosingStock, kDrawing, kDealing };
    static constexpr int kNoPile = -1;

    struct PileCard {
        CGrChanCard picture;
        int pile = kNoPile;
    };

    // A phase acts a moment after it has begun.
    void Begin(Phase phase);
    void Act(CChanGame& game);

    // Sends the backs from `first` up to `end` to the pile.
    void MoveToPile(int first, int end, int pile);
    bool StandsAt(int back, int pile) const;
    void SpreadLeftHalf();
    void SpreadRightHalf();
    bool IsFinishDistribute() const;
    void JoinHalves();

    void AskChooser(CChanGame& game, std::string_view task);
    void HideFilters();
    void OnMenuClick(int pile);

    void DealPiles(CChanGame& game);
    // Both kinds of card, so that their middles meet at the point.
    template <typename Visitor>
    void ForEachCard(platform::Vec2 point, Visitor visit);

    platform::Node& root_;
    platform::Node& stock_;
    std::vector<PileCard> backs_;
    std::vector<PileCard> faces_;  // one of each kind
    // By pile, the deck's first.
    std::array<platform::Node*, chan::kPileCount + 1> menus_{};
    platform::Node& prompt_;
    platform::Label& promptText_;

    Phase phase_ = Phase::kIdle;
    Countdown pause_;
    // The next back of each half to settle.
    int nextLeft_ = 0;
    int nextRight_ = 0;
    int lastMenu_ = kNoPile;
    int stockPile_ = kNoPile;
    int drawnPile_ = kNoPile;
    int drawerChair_ = 0;
};
