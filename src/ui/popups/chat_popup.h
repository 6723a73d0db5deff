// Quick chat at a table. The ready-made phrases are the titles of the scene's buttons.
#pragma once

#include "ui/popups/popup.h"

class CGrPopupChat : public CGrPopup {
public:
    explicit CGrPopupChat(platform::Node& layer);

    void Show() { Open(); }
};
