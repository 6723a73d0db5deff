// The popups that offer the player a choice.
#pragma once

#include "ui/confirm.h"
#include "ui/popups/text_popup.h"

// Yes or no. It stays up on yes: closing or replacing it is left to the action.
class CGrPopupConfirm : public CGrTextPopup {
public:
    explicit CGrPopupConfirm(platform::Node& layer);

    void Show(const std::string& text, ConfirmAction action);

private:
    void OnButtonOkClick();

    ConfirmAction action_;
};

// Not enough money: top up, or take free coins.
class CGrPopupConfirm2 : public CGrTextPopup {
public:
    explicit CGrPopupConfirm2(platform::Node& layer);
};

// Support: call the hotline, or open the fan page.
class CGrPopupConfirm3 : public CGrTextPopup {
public:
    explicit CGrPopupConfirm3(platform::Node& layer);
};
