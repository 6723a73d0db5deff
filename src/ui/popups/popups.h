// The modal layer. It dims the screens and swallows their touches while one of its popups is up. There is no
// stack and no queue: the newest popup replaces the one before.
//
// To add a popup, derive it from CGrPopup, give it a member here, and show it through `SwitchTo`.
#pragma once

#include <memory>
#include <string>

#include "ui/confirm.h"
#include "ui/popups/rules_tab.h"
#include "ui/popups/win_effect.h"

namespace platform {
class Node;
}

class CGrPopupChat;
class CGrPopupConfirm;
class CGrPopupConfirm2;
class CGrPopupConfirm3;
class CGrPopupContent;
class CGrPopupEffect;
class CGrPopupLoading;
class CGrPopupOk;
class CGrPopupRetry;
class CGrPopupSetting;
class CGrPopupUserMenu;

class CGrPopups {
public:
    // It starts hidden.
    explicit CGrPopups(platform::Node& parent);
    ~CGrPopups();

    void OnFrame(float dt);

    void ShowPopupOk(const std::string& text);
    // Yes performs the action, which then closes or replaces the popup.
    void ShowPopupConfirm(const std::string& text, ConfirmAction action);
    // Not enough money: offers a top-up or free coins.
    void ShowPopupConfirm2(const std::string& text);
    // Support: offers a phone call or the fan page.
    void ShowPopupConfirm3(const std::string& text);
    // A wait for the server. After ten seconds it turns into the retry popup.
    void ShowPopupLoading(const std::string& text);
    // A network error. Its button connects anew.
    void ShowPopupRetry(const std::string& text);
    void ShowPopupContent(RulesTab tab);
    void ShowPopupChat();
    void ShowPopupSetting();
    // The menu for another player at the table.
    void ShowPopupUserMenu(int userId, bool canKick);
    // Closes the layer when the time is up.
    void ShowPopupEffect(WinEffect effect, float seconds);

    void Hide();
    // Ends a wait, but leaves any other popup up.
    void HideLoading();

    bool IsShow() const;
    bool IsMessageOrConfirmShown() const;
    // The last text of the message popup, whether it is still up or not.
    const std::string& MessageText() const;

private:
    template <typename Popup>
    Popup& SwitchTo(Popup& popup);

    platform::Node& layer_;

    std::unique_ptr<CGrPopupOk> message_;
    std::unique_ptr<CGrPopupConfirm> confirm_;
    std::unique_ptr<CGrPopupConfirm2> notEnoughMoney_;
    std::unique_ptr<CGrPopupConfirm3> support_;
    std::unique_ptr<CGrPopupLoading> wait_;
    std::unique_ptr<CGrPopupRetry> retry_;
    std::unique_ptr<CGrPopupContent> rules_;
    std::unique_ptr<CGrPopupChat> quickChat_;
    std::unique_ptr<CGrPopupSetting> settings_;
    std::unique_ptr<CGrPopupUserMenu> userMenu_;
    std::unique_ptr<CGrPopupEffect> winEffect_;
};
