// A spinner for the time that the server takes to answer. A wait that lasts too long counts as a lost
// network.
#pragma once

#include <string>

#include "ui/popups/popup.h"
#include "ui/widgets/countdown.h"

namespace platform {
class Label;
}

class CGrPopupLoading : public CGrPopup {
public:
    explicit CGrPopupLoading(platform::Node& layer);

    void Show(const std::string& text);
    void OnFrame(float dt);

private:
    platform::Label& text_;
    platform::Node& spinner_;
    Countdown timeOut_;
};
