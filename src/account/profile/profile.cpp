#include "account/profile/profile.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/common/level.h"
#include "core/messages/packet_handler.h"
#include "core/state/lobby.h"
#include "platform/scene/label.h"
#include "platform/widgets/widget.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"
#include "ui/widgets/add_scene.h"
#include "ui/widgets/tap.h"

using platform::Label;
using platform::Node;
using platform::Widget;

namespace {

constexpr platform::Vec2 kAvatarPosition{157, 400};
constexpr float kAvatarDiameter = 180;
constexpr float kLevelBarHeight = 26;

constexpr std::array kGameRows{GameId::kTienLen, GameId::kSam,     GameId::kPhom,
                               GameId::kChan,    GameId::kMauBinh, GameId::kBaCay,
                               GameId::kXiTo,    GameId::kLieng,   GameId::kXocDia};

std::string OrInvitation(const std::string& value) {
    return value.empty() ? "Cập nhật ... " : value;
}

std::string SexName(int sex) {
    if (sex == kSexUnset) return "Giới tính?";
    return sex == kSexMale ? "Nam" : "Nữ";
}

void OnButtonSexClick() {
    CGui::Inst().ShowPopupLoading("Xin chờ");
    CPacketHandler::Inst().RequestSexEdit();
}

}  // namespace

CGrLobbyProfile::CGrLobbyProfile(Node& parent)
    : root_(AddScene(parent, "LayerProfile.csb", {}, layer::kAccountFront)),
      info_(root_.Get("Sprite_ThongTin")),
      achievements_(root_.Get("Sprite_ThanhTich")),
      infoTab_(root_.Get<Widget>("Button_ThongTin")),
      achievementsTab_(root_.Get<Widget>("Button_ThanhTich")),
      avatarFrame_(root_.Add()),
      avatar_(avatarFrame_, kAvatarDiameter),
      rename(root_),
      password(root_),
      email(root_),
      phone(root_),
      birthday(root_) {
    avatarFrame_.SetPosition(kAvatarPosition);
    BindButtons();
    Hide();
}

void CGrLobbyProfile::BindButtons() {
    OnTap(root_.Get<Widget>("ButtonBack"), [this] { Hide(); });
    OnTap(root_.Get<Widget>("ButtonSetting"), [] { CGui::Inst().Popups().ShowPopupSetting(); });
    OnTap(infoTab_, [this] { Show(); });
    OnTap(achievementsTab_, [this] { OnButtonArchiementClick(); });
    OnTap(info_.Get<Widget>("ButtonPassword"), [this] { OnButtonBorderClick(); });
    OnTap(info_.Get<Widget>("ButtonEdit_RealName"), [this] { rename.Show(); });
    OnTap(info_.Get<Widget>("ButtonEdit_SDT"), [this] { phone.Show(); });
    OnTap(info_.Get<Widget>("ButtonEdit_Email"), [this] { email.Show(); });
    OnTap(info_.Get<Widget>("ButtonEdit_NgaySinh"), [this] { birthday.Show(); });
    OnTap(info_.Get<Widget>("Button_GioiTinh1"), OnButtonSexClick);
    OnTap(info_.Get<Widget>("Button_GioiTinh2"), OnButtonSexClick);
}

// The panels change when the answer comes.
void CGrLobbyProfile::OnButtonArchiementClick() {
    HighlightTab(Tab::kAchievements);
    CGui::Inst().ShowPopupLoading("Xin chờ");
    CPacketHandler::Inst().RequestArchiementInfo(CLobby::Inst().me.userName);
}

void CGrLobbyProfile::OnButtonBorderClick() {
    const bool usesFacebook = CLobby::Inst().me.userName.find('@') != std::string::npos;
    if (!usesFacebook) return password.Show();
    CGui::Inst().ShowPopupOk("Tài khoản đăng nhập qua Facebook không thể đổi mật khẩu");
}

void CGrLobbyProfile::Show() {
    root_.SetVisible(true);
    UpdateInfo();
}

void CGrLobbyProfile::Hide() {
    root_.SetVisible(false);
}

void CGrLobbyProfile::HighlightTab(Tab tab) {
    infoTab_.SetAvailable(tab != Tab::kInfo);
    achievementsTab_.SetAvailable(tab != Tab::kAchievements);
}

void CGrLobbyProfile::SelectTab(Tab tab) {
    HighlightTab(tab);
    info_.SetVisible(tab == Tab::kInfo);
    avatarFrame_.SetVisible(tab == Tab::kInfo);
    achievements_.SetVisible(tab == Tab::kAchievements);
}

void CGrLobbyProfile::UpdateInfo() {
    SelectTab(Tab::kInfo);
    const CLobbyClient& me = CLobby::Inst().me;
    SetInfoText("TextName", me.userName);
    SetInfoText("TextXu", CCommon::GoldFormat(me.gold) + " Xu");
    SetInfoText("TextLevel", fmt::format("Level: {}", CCommon::GetLevelByExp(me.exp)));
    info_.Get("Bg_BarLevel/Bar").SetSize({static_cast<float>(LevelBarWidth(me.exp)), kLevelBarHeight});
    SetInfoText("Edit_RealName", CCommon::GetDisplayName(me.displayName, me.userName));
    SetInfoText("Edit_SDT", OrInvitation(me.phone));
    SetInfoText("Edit_Email", OrInvitation(me.email));
    FillBirthday();
    SetInfoText("Image_GioiTinh/Text", SexName(me.sex));
    avatar_.Show(me);
    info_.Get("ButtonEdit_RealName").SetVisible(me.renameAllowance == 0);
}

void CGrLobbyProfile::FillBirthday() {
    const CLobbyClient& me = CLobby::Inst().me;
    const bool known = !me.birthday.empty();
    SetInfoText("Image_NgaySinh_Day/Edit_Day", known ? CCommon::s2(me.birthDay) : "Ngày");
    SetInfoText("Image_NgaySinh_Mon/Edit_Day", known ? CCommon::s2(me.birthMonth) : "Tháng");
    SetInfoText("Image_NgaySinh_Year/Edit_Day", known ? std::to_string(me.birthYear) : "Năm");
}

void CGrLobbyProfile::SetInfoText(std::string_view path, std::string text) {
    info_.Get<Label>(path).SetText(std::move(text));
}

// A game that the results leave out keeps its row as it was.
void CGrLobbyProfile::ShowArchievement(const std::string& results) {
    for (const Achievement& achievement : ParseAchievements(results)) FillAchievement(achievement);
    SelectTab(Tab::kAchievements);
}

void CGrLobbyProfile::FillAchievement(const Achievement& achievement) {
    const auto place = std::ranges::find(kGameRows, achievement.game);
    if (place == kGameRows.end()) return;
    const Node& row = achievements_.Get(fmt::format("ScrollView/Game{}", place - kGameRows.begin()));
    row.Get<Label>("TextKQ_0").SetText(achievement.wins);
    row.Get<Label>("TextKQ_1").SetText("0");  // draws, which the server does not count
    row.Get<Label>("TextKQ_2").SetText(achievement.losses);
    row.Get<Label>("TextKQ_3").SetText(achievement.quits);
}

void CGrLobbyProfile::ForgetAccount() {
    for (const GameId game : kGameRows) FillAchievement({game, "0", "0", "0"});
    avatar_.Hide();
    rename.Hide();
    password.Finish();
    email.Hide();
    phone.Hide();
    birthday.Hide();
    birthday.Clear();
}
