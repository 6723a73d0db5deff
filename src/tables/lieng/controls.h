// The row along the bottom of a Liêng table: the turn buttons on the local player's turn, and on the others'
// turns the toggles with which he chooses his move ahead.
#pragma once

#include <vector>

#include "rules/lieng/automatic_play.h"
#include "tables/lieng/raise_popup.h"

class CGrLiengControls {
public:
    // The scene has the turn buttons.
    explicit CGrLiengControls(platform::Node& scene);

    // Fold, raise, and one of check and call.
    void LiengShowButtonBetNormal(bool offersCheck, bool canRaise);
    // Once a move has been sent.
    void LiengSetButtonBetDisable();
    // The last toggle checks or calls, as `canCheck` says.
    void LiengShowButtonAuto(bool canCheck);
    // The armed toggle stays armed.
    void LiengHideButtonControl();
    // Hides everything at once, and disarms.
    void Reset();

    lieng::Toggle Armed() const { return armed_; }
    void Disarm() { Arm(lieng::Toggle::kNone); }
    // The local player has moved: hides the toggles, and disarms any but call-any.
    void LiengResetBetAuto1();

private:
    void Arm(lieng::Toggle toggle);
    void LiengHideButtonBetControl();
    void LiengHideButtonAuto();

    platform::Widget& checkButton_;
    platform::Widget& callButton_;
    platform::Widget& foldButton_;
    platform::Widget& raiseButton_;
    std::vector<platform::Button*> toggles_;
    CGrLiengPopup raisePopup_;
    lieng::Toggle armed_ = lieng::Toggle::kNone;
};
