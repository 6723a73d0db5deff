// The player's six switches, the rules, the terms of use, and logging out.
#pragma once

#include "ui/popups/popup.h"

class CGrPopupSetting : public CGrPopup {
public:
    explicit CGrPopupSetting(platform::Node& layer);

    void Show();

private:
    void UpdateSwitches();

    platform::Node& panel_;
};
