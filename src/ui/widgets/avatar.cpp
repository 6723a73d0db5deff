/*
 * Draws a round picture by clipping a square sprite to a circle. Face puts up a default picture at
 * once, then asks the avatar manager for the downloaded one each frame, and stops asking when it
 * gets it. Both Show overloads only pass on the sex and the URL.
 */
#include "ui/widgets/avatar.h"

#include "core/common/common.h"
#include "core/state/game_logic.h"
#include "core/state/lobby_records.h"
#include "platform/scene/shapes.h"
#include "platform/scene/sprite.h"
#include "ui/avatar_manager.h"
#include "ui/gui.h"

namespace {

constexpr std::string_view kMalePicture = "res/quorvel/02_home/avt-3.png";
constexpr std::string_view kFemalePicture = "res/quorvel/02_home/avt-5.png";

}  // namespace

// Shows the default picture, and looks for the downloaded one on every frame until it is there.
class CGrAvatarPicture::Face : public platform::Sprite {
public:
    explicit Face(float diameter) : diameter_(diameter) { SetName("AvatarPicture"); }

    void Show(int sex, const std::string& url) {
        Fill(platform::Picture(sex == kSexFemale ? kFemalePicture : kMalePicture));
        SetVisible(true);
        // Replaces the URL of the player before, so his pending picture is no longer looked for.
        url_ = url;
        // Without a valid URL there is nothing to wait for, and the default picture stays.
        SetTicking(CCommon::IsValidURL(url));
        // Tried at once, so a picture that is already there need not wait for the next frame.
        if (CCommon::IsValidURL(url)) TakeDownload();
    }

    void Hide() {
        // Otherwise a late download would still fill the hidden face.
        SetTicking(false);
        SetVisible(false);
        SetPicture({});
    }

private:
    void Tick(float /*dt*/) override { TakeDownload(); }
    platform::NodePtr CloneSelf() const override { return std::make_shared<Face>(*this); }

    void TakeDownload() {
        platform::Picture downloaded = CGui::Inst().Avatars().GetImageByName(url_);
        if (!downloaded) return;
        Fill(std::move(downloaded));
        SetTicking(false);
    }

    void Fill(platform::Picture picture) {
        SetPicture(std::move(picture));
        // Set with each picture, so that its own size does not matter.
        SetSize({diameter_, diameter_});
    }

    float diameter_;
    std::string url_;
};

// The clip takes a radius and the face a diameter: 80 gives a circle of radius 40 around an 80 by
// 80 picture.
CGrAvatarPicture::CGrAvatarPicture(platform::Node& parent, float diameter)
    : face_(parent.Add<platform::CircleClip>(diameter / 2).Add<Face>(diameter)) {
    Hide();
}

void CGrAvatarPicture::Show(const CLobbyClient& account) {
    face_.Show(account.sex, account.avatarUrl);
}

void CGrAvatarPicture::Show(const CGameClient& player) {
    face_.Show(player.sex, player.avatarUrl);
}

void CGrAvatarPicture::Hide() {
    face_.Hide();
}
