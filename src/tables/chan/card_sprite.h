// The picture of one Chắn card, with its marks and the bar that shows for how long it can still be claimed.
#pragma once

#include "platform/scene/node.h"
#include "rules/shared/card.h"
#include "ui/widgets/countdown.h"

namespace platform {
class Widget;
}

class CGrChanCard {
public:
    // A hidden card gives a back. It starts as after `Reset`.
    CGrChanCard(platform::Node& parent, CCard card);

    platform::Node& Root() const { return root_; }
    platform::Widget& Face() const { return face_; }

    // Hidden, untouchable and without marks.
    void Reset();
    // Shows the card there at once.
    void Place(platform::Vec2 position, float scale, float degrees = 0);

    // The card came from the stock.
    void ShowHover() { hover_.SetVisible(true); }
    // Someone claims to win on it.
    void ShowOver(bool shown) { over_.SetVisible(shown); }

    void ShowBar();
    void HideBar();
    bool IsLive() const { return live_.IsRunning(); }
    void OnFrame(float dt);

private:
    void UpdateBar();

    platform::Node& root_;
    platform::Widget& face_;
    platform::Node& over_;
    platform::Node& hover_;
    platform::Node& bar_;
    Countdown live_;
};
