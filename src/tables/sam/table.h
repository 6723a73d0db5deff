// The screen of Sâm: five seats, the plays piling up in the middle, and the window in which to declare Sâm.
#pragma once

#include "tables/shared/shedding_table.h"

class CGrSam : public CGrSheddingTable {
public:
    explicit CGrSam(platform::Node& parent);

    // Sort, Pass and Put, all usable.
    void ShowButtonControl();
    void SetButtonLeftTurnDisable() { SetButtonDisable(passButton_); }

    // The two buttons of the declaration window, and the bar that times it.
    void ShowButtonRegister(float seconds);
    void HideButtonRegister();
    // A player who comes to watch is not told how long the window stays open.
    void ShowWatchedTimeBar();
    void HideTimeBar();

    // The mark of a player who has declared.
    void ShowRegister(int seat);
    void HideAllRegister();
    // An unknown code shows the banner without a caption.
    void ShowSamSuccess(int code);
    void ShowSamFail();

private:
    void ClearRound() override;
    void OnFinishSetCard() override;
    // The number only warns of a last card.
    bool ShowsCardCount(int count) const override { return count == 1; }
    bool HasCardsOnLeft(int seat) const override { return seat == 1 || seat == 3; }
    platform::Vec2 GetOpenRowShift(int seat) const override;
    void LayOutPlay(std::span<CGrCard* const> play) override;
    void ShowSelection(CGrCard& card) override;
    void OnButtonLeftClick() override;
    void Play(const CCardSet& play) override;
    void OnDeclarationClick(bool declares);

    platform::Widget& samButton_;
    platform::Widget& declineButton_;
    platform::Node& failBanner_;
    platform::Node& successBanner_;
};
