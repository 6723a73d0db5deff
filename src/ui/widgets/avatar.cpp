#include "ui/widgets/avatar.h"

#include "core/state/game_logic.h"
#include "core/state/lobby_records.h"
#include "platform/scene/shapes.h"
#include "platform/scene/sprite.h"

namespace {

constexpr std::string_view kMalePicture = "res/quorvel/02_home/avt-3.png";
constexpr std::string_view kFemalePicture = "res/quorvel/02_home/avt-5.png";

}  // namespace

CGrAvatarPicture::CGrAvatarPicture(platform::Node& parent, float diameter)
    : diameter_(diameter), picture_(parent.Add<platform::CircleClip>(diameter / 2).Add<platform::Sprite>()) {
    picture_.SetName("AvatarPicture");
    Hide();
}

void CGrAvatarPicture::Show(const CLobbyClient& account) {
    ShowAvatarSex(account.sex);
}

void CGrAvatarPicture::Show(const CGameClient& player) {
    ShowAvatarSex(player.sex);
}

void CGrAvatarPicture::Hide() {
    picture_.SetVisible(false);
}

void CGrAvatarPicture::ShowAvatarSex(int sex) {
    picture_.SetImage(sex == kSexFemale ? kFemalePicture : kMalePicture);
    picture_.SetSize({diameter_, diameter_});
    picture_.SetVisible(true);
}
