// Money that flies over the screen for a few seconds after a great win.
#pragma once

#include <array>

#include "ui/popups/popup.h"
#include "ui/popups/win_effect.h"
#include "ui/widgets/countdown.h"

namespace platform {
class PartsAnimation;
}

class CGrPopupEffect : public CGrPopup {
public:
    explicit CGrPopupEffect(platform::Node& layer);

    void Show(WinEffect effect, float seconds);
    void OnFrame(float dt);

private:
    std::array<platform::PartsAnimation*, 3> animations_;  // in the order of WinEffect
    Countdown countdown_;
};
