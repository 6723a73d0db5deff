// Double or nothing: the player stakes a spin's win on one of two cards, up to three times in a row.
#pragma once

#include "ui/widgets/countdown.h"

namespace platform {
class Node;
class Widget;
}  // namespace platform

class CGrSlotGamble {
public:
    // Closing the panel disables `opener`, since a win is gambled only once.
    CGrSlotGamble(platform::Node& panel, platform::Widget& opener);
    CGrSlotGamble(const CGrSlotGamble&) = delete;
    CGrSlotGamble& operator=(const CGrSlotGamble&) = delete;

    void Open(double stake);
    void Close();
    // `card` is 1 or 2, and `amount` is the new stake after a win.
    void Showx2Select(int card, bool won, double amount, int doubling);
    void OnFrame(float dt);

private:
    void Pick(int card);
    void OfferCards();
    void SetStake(double stake);

    platform::Node& panel_;
    platform::Widget& opener_;
    platform::Widget& card1_;
    platform::Widget& card2_;
    platform::Widget& stop_;
    platform::Widget& continue_;
    platform::Node& winningFace_;
    platform::Node& losingFace_;
    platform::Node& wonMark_;
    platform::Node& lostMark_;

    double stake_ = 0;
    Countdown closing_;
};
