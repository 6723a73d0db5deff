// The player's own account on two tabs: its details, with the forms that change them, and the results per
// game.
#pragma once

#include <string>

#include "account/profile/edit_popups.h"
#include "ui/widgets/avatar.h"

namespace platform {
class Widget;
}

class CGrLobbyProfile {
    // These come first, because the forms open on the root.
    platform::Node& root_;
    platform::Node& info_;
    platform::Node& achievements_;
    platform::Widget& infoTab_;
    platform::Widget& achievementsTab_;
    platform::Node& avatarFrame_;
    CGrAvatarPicture avatar_;

public:
    explicit CGrLobbyProfile(platform::Node& parent);

    // Opens on the details.
    void Show();
    // An open form stays open, and comes back with the screen.
    void Hide();
    // These two fill their tab and select it, whether the screen is shown or not.
    void UpdateInfo();
    void ShowArchievement(const std::string& results);
    void ForgetAccount();

    CGrLobbyProfileRename rename;
    CGrProfilePassword password;
    CGrProfileEmail email;
    CGrProfileMobiphone phone;
    CGrProfileBirthday birthday;

private:
    enum class Tab { kInfo, kAchievements };

    void BindButtons();
    void OnButtonArchiementClick();
    void OnButtonBorderClick();  // the password button
    void HighlightTab(Tab tab);
    void SelectTab(Tab tab);
    void SetInfoText(std::string_view path, std::string text);
    void FillBirthday();
    void FillAchievement(const Achievement& achievement);
};
