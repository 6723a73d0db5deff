// The popups that tell the player something.
#pragma once

#include "ui/popups/text_popup.h"

class CGrPopupOk : public CGrTextPopup {
public:
    explicit CGrPopupOk(platform::Node& layer);
};

// A network error. Its only button connects anew.
class CGrPopupRetry : public CGrTextPopup {
public:
    explicit CGrPopupRetry(platform::Node& layer);
};

// The mail reader. It opens over the mailbox, not in the popup layer, and closes only itself.
class CGrPopupRead : public CGrTextPopup {
public:
    explicit CGrPopupRead(platform::Node& mailbox);
};
