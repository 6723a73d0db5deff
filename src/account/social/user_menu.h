// What the player can do to another one at the table: kick him, or ask to be his friend.
#pragma once

#include "ui/popups/popup.h"

namespace platform {
class Widget;
}

class CGrPopupUserMenu : public CGrPopup {
public:
    explicit CGrPopupUserMenu(platform::Node& layer);

    void Show(int userId, bool canKick);

private:
    void Kick() const;

    platform::Node& panel_;
    platform::Widget& kick_;
    int userId_ = 0;
};
