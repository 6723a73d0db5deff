#include "account/settings/settings_popup.h"

#include <array>

#include "core/services/sound.h"
#include "core/state/global.h"
#include "platform/widgets/button.h"
#include "ui/popups/close.h"
#include "ui/popups/popups.h"
#include "ui/widgets/tap.h"

using platform::Widget;

namespace {

struct Switch {
    std::string_view row;
    bool Settings::*flag;
    bool onWhenSet;
};

constexpr auto kSwitches = std::to_array<Switch>({
    {"Sprite_AmThanh", &Settings::soundOff, false},
    {"Sprite_NhacNen", &Settings::musicOff, false},
    {"Sprite_Rung", &Settings::vibrationOff, false},
    {"Sprite_SanSang", &Settings::autoReadyOff, false},
    {"Sprite_MoiChoi", &Settings::showInvitations, true},
    {"Sprite_KetBan", &Settings::showFriendRequests, true},
});

// Music that is turned on again waits for the slot rooms to start it.
void Toggle(bool Settings::*flag) {
    Settings& settings = CGlobal::Inst().settings;
    settings.Toggle(flag);
    if (settings.musicOff) CSound::StopMusic();
}

void OnButtonDangXuatClick() {
    CGlobal::Inst().listMode = ListMode::kNotConfigured;
    CGui::Inst().LogOut();
}

}  // namespace

CGrPopupSetting::CGrPopupSetting(platform::Node& layer)
    : CGrPopup(layer, "LayerPopupSetting.csb"), panel_(Root().Get("Image_1")) {
    OnTap(panel_.Get<Widget>("ButtonClose"), ClosePopups);
    OnTap(panel_.Get<Widget>("ButtonDangXuat"), OnButtonDangXuatClick);
    OnTap(panel_.Get<Widget>("ButtonLuatChoi"),
          [] { CGui::Inst().Popups().ShowPopupContent(RulesTab::kHelp); });
    OnTap(panel_.Get<Widget>("ButtonDieuKhoan"),
          [] { CGui::Inst().Popups().ShowPopupContent(RulesTab::kTerms); });
    for (const Switch& each : kSwitches) {
        for (const char* name : {"Button_On", "Button_Off"}) {
            auto& button = panel_.Get(each.row).Get<platform::Button>(name);
            button.SetPressedZoom(false);
            OnTap(button, [this, flag = each.flag] {
                Toggle(flag);
                UpdateSwitches();
            });
        }
    }
}

void CGrPopupSetting::Show() {
    Open(panel_);
    UpdateSwitches();
    for (const char* name : {"ButtonLuatChoi", "ButtonDieuKhoan"}) {
        panel_.Get(name).SetVisible(!CGlobal::Inst().IsReviewMode());
    }
}

void CGrPopupSetting::UpdateSwitches() {
    for (const auto& [row, flag, onWhenSet] : kSwitches) {
        const bool on = CGlobal::Inst().settings.*flag == onWhenSet;
        panel_.Get(row).Get("Button_On").SetVisible(on);
        panel_.Get(row).Get("Button_Off").SetVisible(!on);
    }
}
