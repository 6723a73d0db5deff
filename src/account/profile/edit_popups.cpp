#include "account/profile/edit_popups.h"

#include <utility>

#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/net/packet.h"
#include "core/state/lobby.h"
#include "platform/scene/label.h"
#include "platform/widgets/text_field.h"
#include "ui/gui.h"
#include "ui/widgets/tap.h"

using platform::Label;
using platform::Node;
using platform::Widget;

namespace {

constexpr std::size_t kShortLength = 16;
constexpr std::size_t kEmailLength = 50;

const CLobbyClient& Me() {
    return CLobby::Inst().me;
}

}  // namespace

CGrEditPopup::CGrEditPopup(Node& host, std::string_view sceneFile)
    : CGrPopup(host, sceneFile), panel_(Root().Get("Image_1_0")) {
    OnTap(panel_.Get<Widget>("ButtonOk"), [this] { OnButtonSubmitClick(); });
    OnTap(panel_.Get<Widget>("ButtonCancel"), [this] { Hide(); });
    OnTap(panel_.Get<Widget>("ButtonClose"), [this] { Hide(); });
}

void CGrEditPopup::OnButtonSubmitClick() {
    if (const InputFault fault = FindFault()) return CGui::Inst().ShowPopupOk(std::string(*fault));
    CGui::Inst().ShowPopupLoading("Xin chờ");
    Send();
}

CGrLineEditPopup::CGrLineEditPopup(Node& host, const std::string& title, const std::string& prompt,
                                   const TextBoxLook& box)
    : CGrEditPopup(host, "LayerPopupEdit.csb"), box_(AddTextBox(panel_.Get("Image_3"), box)) {
    if (!title.empty()) panel_.Get<Label>("Text_1").SetText(title);
    panel_.Get<Label>("TextContent").SetText(prompt);
}

void CGrLineEditPopup::ShowWith(std::string_view text) {
    Open(panel_);
    box_.SetText(text);
}

// The character name

CGrLobbyProfileRename::CGrLobbyProfileRename(Node& host, int zOrder)
    : CGrLineEditPopup(host, "CHỌN TÊN NHÂN VẬT",
                       "Bạn vui lòng nhập Tên Nhân Vật. Lưu ý chỉ được chọn tên nhận vật 1 lần!",
                       {"Chọn tên nhân vật", kShortLength, kNameWidth}) {
    Root().SetZOrder(zOrder);
}

void CGrLobbyProfileRename::Show() {
    ShowWith(Me().displayName);
}

InputFault CGrLobbyProfileRename::FindFault() const {
    return FindNameFault(box_.Text(), Me().displayName);
}

void CGrLobbyProfileRename::Send() {
    CPacketHandler::Inst().RequestRename(box_.Text());
}

// The password

CGrProfilePassword::CGrProfilePassword(Node& host)
    : CGrLineEditPopup(host, "", "Bạn vui lòng nhập Mật Khẩu mới",
                       {"Mật khẩu mới", kShortLength, kPasswordWidth}) {
    box_.SetMasked(true);
}

void CGrProfilePassword::Show() {
    ShowWith("");
}

std::optional<std::string> CGrProfilePassword::Finish() {
    Hide();
    box_.SetText("");
    return std::exchange(sent_, std::nullopt);
}

InputFault CGrProfilePassword::FindFault() const {
    return FindPasswordFault(box_.Text());
}

void CGrProfilePassword::Send() {
    sent_ = box_.Text();
    CPacketHandler::Inst().RequestChangePassword(/*oldPassword=*/"", *sent_);
}

// The phone number

CGrProfileMobiphone::CGrProfileMobiphone(Node& host)
    : CGrLineEditPopup(host, "CẬP NHẬT SỐ ĐIỆN THOẠI", "Bạn vui lòng nhập Số Điện Thoại mới",
                       {"Nhập số Điện Thoại", kShortLength, kPhoneFieldWidth}) {}

void CGrProfileMobiphone::Show() {
    ShowWith(Me().phone);
}

InputFault CGrProfileMobiphone::FindFault() const {
    return FindPhoneFault(box_.Text(), Me().phone);
}

void CGrProfileMobiphone::Send() {
    CPacketHandler::Inst().RequestRePhone(box_.Text());
}

// The e-mail address

CGrProfileEmail::CGrProfileEmail(Node& host)
    : CGrLineEditPopup(host, "CẬP NHẬT EMAIL", "Bạn vui lòng nhập Email mới",
                       {"Nhập Email", kEmailLength, kEmailFieldWidth}) {}

void CGrProfileEmail::Show() {
    ShowWith(Me().email);
}

InputFault CGrProfileEmail::FindFault() const {
    return FindEmailFault(box_.Text(), Me().email);
}

void CGrProfileEmail::Send() {
    CPacketHandler::Inst().RequestReEmail(box_.Text());
}

// The birthday

CGrProfileBirthday::CGrProfileBirthday(Node& host)
    : CGrEditPopup(host, "LayerPopupEditBirthday.csb"),
      day_(AddTextBox(panel_.Get("Image_3"), {.placeholder = "Ngày", .maxLength = 2, .width = 120})),
      month_(AddTextBox(panel_.Get("Image_3_0"),
                        {.placeholder = "Tháng", .maxLength = 2, .width = 120, .x = 50})),
      year_(AddTextBox(panel_.Get("Image_3_1"), {.placeholder = "Năm", .maxLength = 4, .width = 150})) {}

void CGrProfileBirthday::Show() {
    Open(panel_);
    if (Me().birthday.empty()) return;
    day_.SetText(CCommon::s2(Me().birthDay));
    month_.SetText(CCommon::s2(Me().birthMonth));
    year_.SetText(std::to_string(Me().birthYear));
}

void CGrProfileBirthday::Clear() {
    for (platform::TextField* box : {&day_, &month_, &year_}) box->SetText("");
}

InputFault CGrProfileBirthday::FindFault() const {
    return FindBirthdayFault(day_.Text(), month_.Text(), year_.Text(),
                             {Me().birthDay, Me().birthMonth, Me().birthYear});
}

void CGrProfileBirthday::Send() {
    CPacketHandler::Inst().RequestReBirthday(CCommon::ParseInt(day_.Text()), CCommon::ParseInt(month_.Text()),
                                             CCommon::ParseInt(year_.Text()));
}
