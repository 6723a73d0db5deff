// The panel on a player's revealed cards: what each chi is and how it fared, or his special win, and at the
// end his totals.
#pragma once

#include "rules/maubinh/messages.h"
#include "ui/widgets/bitmap_text.h"

namespace platform {
class Sprite;
}

class CGrBinhClientResult {
public:
    // It starts empty.
    CGrBinhClientResult(platform::Node& parent, int seat, platform::Vec2 position);

    // Hides everything.
    void Reset();

    // Each adds to what is shown. A code that has no picture or no text shows none.

    // Won above 0, lost below it, and otherwise drawn.
    void SetText(int outcome);
    void ShowChiName(binh::ChiType type);
    void ShowWrong();
    void ShowWrongText(binh::BustReason reason);
    void ShowBigStar(binh::SpecialWin win);
    void ShowGoldAdd(double change);
    void ShowChiAdd(int balance);

private:
    platform::Node& root_;
    platform::Sprite& bigStar_;
    platform::Sprite& specialWin_;
    platform::Sprite& chiName_;
    platform::Sprite& outcome_;
    platform::Sprite& wrongPlate_;
    platform::Label& wrongText_;
    platform::Sprite& balancePlate_;
    platform::Label& balanceText_;
    CBitmapText gold_;
};
