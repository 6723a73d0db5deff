/*
 * Uses one scene with two text fields for both signing in and registering. SetLayout switches
 * between the two by showing one set of widgets, moving the frames of the fields and emptying the
 * fields. ShowLogin picks the login layout and then asks for the remembered account, which FillIn
 * writes into the fields when it arrives. Login, registration and play now end in Connect, the
 * first two after a check of the typed text.
 */
#include "ui/entry/login.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/net/socket.h"
#include "core/services/app_util.h"
#include "core/services/facebook_delegate.h"
#include "core/services/remembered_account.h"
#include "core/services/sound.h"
#include "core/state/global.h"
#include "platform/scene/label.h"
#include "platform/scene_loader.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_field.h"
#include "ui/entry/registration.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"
#include "ui/widgets/tap.h"

using platform::TextField;
using platform::Vec2;
using platform::Widget;

namespace {

constexpr std::string_view kFieldBackground = "res/quorvel/01_splash/textbox_empty.png";
constexpr platform::Size kFieldSize{470, 40};
constexpr Vec2 kFieldInFrame{246, 29};
constexpr float kFieldFontSize = 24;
constexpr std::size_t kMaxTypedLength = 16;

struct FramePlaces {
    Vec2 userName;
    Vec2 password;
};
constexpr FramePlaces kLoginFrames{{737, 410.1F}, {737, 319.08F}};
constexpr FramePlaces kRegisterFrames{{570, 403}, {570, 311}};

constexpr std::array kLoginWidgets{"ButtonLogin",   "ButtonRegister", "ButtonFacebook",
                                   "ButtonPlayNow", "Girl",           "TextCopyright"};
constexpr std::array kRegisterWidgets{"ButtonRegSubmit", "ButtonCancel", "ButtonLoginShow",
                                      "ButtonHelp",      "Text1",        "Text2"};

TextField& AddField(platform::Node& frame, std::string name, std::string placeholder) {
    auto& field = frame.Add<TextField>(kFieldSize, kFieldBackground);
    field.SetName(std::move(name));
    field.SetPosition(kFieldInFrame);
    field.SetFontSize(kFieldFontSize);
    field.SetPlaceholder(std::move(placeholder));
    return field;
}

// An account that the server made may be longer than a player can type, and must not be cut.
void Fill(TextField& field, std::string_view text) {
    // The limit is raised before the text is set, as the field could cut the text otherwise. A
    // name of 20 bytes gives a limit of 20, and emptying the field brings it back to 16.
    field.SetMaxLength(std::max(kMaxTypedLength, text.size()));
    field.SetText(text);
}

void Connect(LoginRequest login) {
    CGui::Inst().ShowPopupLoading("Đang kết nối");
    CSocket::Inst().Start(std::move(login));
}

}  // namespace

CGrLogin::CGrLogin(platform::Node& parent)
    : parent_(parent),
      root_(platform::LoadScene("LayerLogin.csb")),
      userNameFrame_(root_->Get("ImageText1")),
      passwordFrame_(root_->Get("ImageText2")),
      userName_(AddField(userNameFrame_, "FieldUserName", "Tài khoản")),
      password_(AddField(passwordFrame_, "FieldPassword", "Mật khẩu")),
      playNow_(root_->Get<platform::Button>("ButtonPlayNow")) {
    playNow_.SetPressedZoom(false);
    password_.SetMasked(true);
    root_->Get<platform::Label>("Label1").SetText(fmt::format("Version {}", CCommon::VERSION));
    BindButtons();
}

void CGrLogin::BindButtons() {
    OnTap(root_->Get<Widget>("ButtonLogin"), [this] { OnButtonLoginClick(); });
    OnTap(root_->Get<Widget>("ButtonRegister"), [this] { SetLayout(Layout::kRegister); });
    OnTap(root_->Get<Widget>("ButtonFacebook"), FacebookDelegate::login);
    OnTap(playNow_, [] { Connect({.mode = LoginMode::kPlayNow}); });

    OnTap(root_->Get<Widget>("ButtonRegSubmit"), [this] { OnButtonRegSubmitClick(); });
    OnTap(root_->Get<Widget>("ButtonCancel"), [this] { Show(); });
    OnTap(root_->Get<Widget>("ButtonLoginShow"), [this] { ShowLogin(); });
    OnTap(root_->Get<Widget>("ButtonHelp"), [] { CGui::Inst().Popups().ShowPopupContent(RulesTab::kHelp); });
}

void CGrLogin::Show() {
    parent_.Attach(root_, layer::kLogin);
    ShowLogin();
    AppUtil::NativeGetDeviceInfo();
}

void CGrLogin::Hide() {
    root_->Detach();
}

void CGrLogin::ShowLogin() {
    SetLayout(Layout::kLogin);
    // SetLayout has to run first, because it raises layoutSerial_ and the copy taken here must
    // match. If the copy is 3 and the player opens the registration, the serial becomes 4 and the
    // late answer is dropped.
    RememberedAccount::Load([this, serial = layoutSerial_](const RememberedAccount& account) {
        if (serial == layoutSerial_) FillIn(account);
    });

    // This refers to the global object, so the assignment replaces the settings for the whole
    // program.
    Settings& settings = CGlobal::Inst().settings;
    settings = Settings::Load();
    if (settings.musicOff) CSound::StopMusic();
}

void CGrLogin::SetLayout(Layout layout) {
    // Raised even when the layout stays the same, so an answer to an earlier Load is no longer
    // accepted.
    ++layoutSerial_;
    const bool isLogin = layout == Layout::kLogin;
    // This shows the play-now button on the login layout even if an account is remembered; FillIn
    // hides it later.
    for (const char* name : kLoginWidgets) root_->Get(name).SetVisible(isLogin);
    for (const char* name : kRegisterWidgets) root_->Get(name).SetVisible(!isLogin);

    const FramePlaces& places = isLogin ? kLoginFrames : kRegisterFrames;
    userNameFrame_.SetPosition(places.userName);
    passwordFrame_.SetPosition(places.password);
    // Emptied so that a password typed in one layout does not carry over to the other.
    Fill(userName_, "");
    Fill(password_, "");
}

void CGrLogin::FillIn(const RememberedAccount& account) {
    // Done before the check below, so that the button matches the remembered account even when
    // typed text is kept.
    playNow_.SetVisible(!account.IsPresent());

    // The protected storage can answer late, when the player has begun to type another account.
    if (!userName_.Text().empty() || !password_.Text().empty()) return;
    Fill(userName_, account.userName);
    Fill(password_, account.password);
}

void CGrLogin::OnButtonLoginClick() {
    // A fault ends here with its message: nothing is sent, and the fields keep what was typed.
    if (const auto fault = FindLoginFault(userName_.Text(), password_.Text())) {
        CGui::Inst().ShowPopupOk(std::string(*fault));
        return;
    }
    // Of the three requests made here, this one alone sets remember; the others leave it at its
    // default.
    Connect({.mode = LoginMode::kAccount,
             .userName = userName_.Text(),
             .password = password_.Text(),
             .remember = true});
}

void CGrLogin::OnButtonRegSubmitClick() {
    // Registration reads the same two fields as the login but has a check of its own.
    if (const auto fault = FindRegistrationFault(userName_.Text(), password_.Text())) {
        CGui::Inst().ShowPopupOk(std::string(*fault));
        return;
    }
    Connect({.mode = LoginMode::kRegister, .userName = userName_.Text(), .password = password_.Text()});
}
