// The screen of Tiến Lên: four seats, the last plays in the middle, and a hand whose useless cards are
// darkened on the local player's turn.
#pragma once

#include "tables/shared/shedding_table.h"

namespace platform {
class Sprite;
}

class CGrTLMN : public CGrSheddingTable {
public:
    explicit CGrTLMN(platform::Node& parent);

    void OnFrame(float dt) override;

    // Moves the table cards up, to make room for the play that beats them.
    void RaiseBeatenCards();
    // Darkens the cards of the local player's hand that are not listed.
    void UpdateSuggestCards(const CCardSet& suggested);

    // The amounts paid for a chop stay on the seats only for a moment.
    void ClearGoldTextsSoon();
    // A code that names no instant win shows nothing.
    void ShowWinToiTrang(int code);

private:
    void ClearRound() override;
    void OnFinishSetCard() override;
    bool HasCardsOnLeft(int seat) const override { return seat == 1; }
    void LayOutPlay(std::span<CGrCard* const> play) override;
    void ShowSelection(CGrCard& card) override;
    void OnButtonSortClick() override;
    void OnButtonLeftClick() override;
    void Play(const CCardSet& play) override;

    platform::Sprite& banner_;
    float goldTextSeconds_ = 0;
};
