// The profile and its forms, the settings, and what a log-out leaves behind.

#include "core/services/remembered_account.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "platform/services/services.h"
#include "support/flow.h"
#include "ui/gui.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests drive the screens by node names and play the server's part with Push. Sent gives the
// requests made since it was last called, which is why one test can check it several times.
class Profile : public Flow {
protected:
    void Open(const std::string& userName = "tester") {
        LogIn(userName);
        Tap("LobbyAvatar/Panel1");
    }

    void Submit(std::string_view button, std::string_view text) {
        Tap(button);
        Type("TextBox", text);
        Tap("ButtonOk");
    }

    // The password of the newest login request.
    std::string LastPassword() {
        // The newest request counts, because a reconnect logs in again. The first 30 bytes are
        // skipped and the password is read from the field of 50 behind them. At least one login
        // must have been made, since back() needs an element.
        CPacket login = server.Requests(100).back();
        login.Skip(30);
        return login.ReadString(50);
    }
};

TEST_F(Profile, EachFormSendsItsRequestAndTheAnswerShows) {
    struct Case {
        const char* button;
        const char* typed;
        Wire request;
        const char* label;
    };
    const Case cases[] = {
        {"ButtonEdit_SDT", "0901", Wire(251).Text("0901", 20), "Edit_SDT"},
        {"ButtonEdit_Email", "a@b.vn", Wire(250).Text("a@b.vn", 200), "Edit_Email"},
        {"ButtonEdit_RealName", "Lan", Wire(287).Text("Lan", 30), "Edit_RealName"},
    };
    Open();
    EXPECT_EQ(TextOf("Edit_SDT"), "Cập nhật ... ");
    for (const Case& each : cases) {
        Submit(each.button, each.typed);
        EXPECT_THAT(Sent(), ElementsAre(each.request));
        Tap("ButtonClose2");
        EXPECT_FALSE(IsShown("TextBox"));
        EXPECT_EQ(TextOf(each.label), each.typed);
    }
    // A real name can be set once: after the first success its edit button is gone.
    EXPECT_FALSE(IsShown("ButtonEdit_RealName"));

    // Request 253 carries no value, so both taps send the same thing and the expected text
    // alternates: "Nam" after the first, "Nữ" after the second.
    for (const auto& [button, sex] :
         {std::pair("Button_GioiTinh1", "Nam"), std::pair("Button_GioiTinh2", "Nữ")}) {
        Tap(button);
        EXPECT_THAT(Sent(), ElementsAre(Wire(253)));
        EXPECT_EQ(TextOf("Image_GioiTinh/Text"), sex);
    }
}

TEST_F(Profile, ARefusedBirthdayKeepsTheFormOpen) {
    Open();
    Tap("ButtonEdit_NgaySinh");
    Type("Image_3/TextBox", "31");
    Type("Image_3_0/TextBox", "2");
    Type("Image_3_1/TextBox", "1990");
    Tap("ButtonOk");
    // 31 February passes the form's own check, which looks at the ranges of day, month and year
    // but not at the calendar. The request therefore goes out, and the refusal comes from the
    // server.
    EXPECT_THAT(Sent(), ElementsAre(Wire(254).Int(31, 2, 1990)));
    EXPECT_TRUE(Shows("Ngày sinh không hợp lệ!"));
    EXPECT_TRUE(IsShown("TextBox"));

    // A leading 0 means accepted, followed by day, month and year. The form closes, and 5 and 7
    // are shown padded to two digits.
    Push(Wire(254).Int(0, 5, 7, 1990));
    EXPECT_FALSE(IsShown("TextBox"));
    EXPECT_EQ(TextOf("Image_NgaySinh_Day/Edit_Day"), "05");
    EXPECT_EQ(TextOf("Image_NgaySinh_Mon/Edit_Day"), "07");
}

TEST_F(Profile, AGeneratedNameIsReplacedByWholeLettersThatFit) {
    // An account with a generated name gets the name form right after login, filled with that
    // name.
    LogIn("Player7");
    EXPECT_EQ(TextOf("TextBox"), "Player7");
    Type("TextBox", "aệệệệệệệệệệệệ");
    Tap("ButtonOk");
    // "ệ" takes three bytes in UTF-8. In the field of 30, "a" and nine of them take 28 bytes and a
    // tenth would make 31, so the cut falls between letters and never inside one.
    EXPECT_THAT(Sent(), ElementsAre(Wire(287).Text("aệệệệệệệệệ", 30)));
    EXPECT_FALSE(IsShown("TextBox"));
    EXPECT_EQ(TextOf("TextName"), "aệệệệệệệệệ");
}

TEST_F(Profile, OnlyAnAcceptedPasswordIsUsedToReconnectAndRemembered) {
    // Drops the connection, waits for the network error and confirms it, which logs in again with
    // the password the client holds. A failed ASSERT leaves just this lambda, not the test.
    const auto reconnect = [this] {
        server.DropConnections();
        ASSERT_TRUE(AwaitNetwork(
            [this] { return IsShown("TextContent") && Shows("Lỗi mạng.\nKiểm tra và thử lại"); }));
        Tap("ButtonOk");
    };
    Open();
    // The server's own reply is turned off, so that the test decides whether the change is refused
    // or accepted.
    server.Mute(37);
    // The capture spans typing and sending, so the new password must not reach the log at either
    // step.
    testing::internal::CaptureStderr();
    Submit("ButtonPassword", "refused");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("refused")));
    EXPECT_THAT(Sent(), ElementsAre(Wire(37).Text("", 50).Text("refused", 50)));
    // A 1 refuses the change. The reconnect must then still use "secret", the password of the
    // first login.
    Push(Wire(37).Int(1));
    reconnect();
    EXPECT_EQ(LastPassword(), "secret");

    Tap("LobbyAvatar/Panel1");
    // The password form is still there when the profile is opened again, so its button is not
    // tapped a second time.
    Type("TextBox", "accepted");
    Tap("ButtonOk");
    Push(Wire(37).Int(0));
    EXPECT_TRUE(Shows("Đổi mật khẩu thành công!"));
    std::string remembered;
    // The account is handed over through a callback, so some time is animated before `remembered`
    // is read. The callback writes to a local, which has to outlive it.
    RememberedAccount::Load([&](const RememberedAccount& account) { remembered = account.password; });
    Animate(0.1);
    EXPECT_EQ(remembered, "accepted");
    reconnect();
    EXPECT_EQ(LastPassword(), "accepted");
}

TEST_F(Profile, AFacebookAccountCannotChangeItsPassword) {
    // The ending of the user name marks the account as a Facebook one; the tap gives a message in
    // place of the form.
    Open("lan@facebook");
    Tap("ButtonPassword");
    EXPECT_TRUE(Shows("Tài khoản đăng nhập qua Facebook không thể đổi mật khẩu"));
    EXPECT_FALSE(IsShown("TextBox"));
}

TEST_F(Profile, AchievementsFillTheRowsOfTheirGames) {
    LogIn();
    Tap("PanelUser");
    EXPECT_THAT(Sent(), ElementsAre(Wire(245).Text("tester", 30)));
    EXPECT_FALSE(IsShown("Game0"));

    Tap("LobbyAvatar/Panel1");
    // With the reply muted, the rows can be checked to stay hidden until the answer arrives.
    server.Mute(252);
    Tap("Button_ThanhTich");
    EXPECT_THAT(Sent(), ElementsAre(Wire(252).Text("tester", 30)));
    EXPECT_FALSE(IsShown("Game0"));
    // Records end with "|" and their fields are split by commas. The record that starts with 12
    // fills Game1: 5 goes to the first cell, 3 to the third and 1 to the fourth, while the second
    // shows 0. The 42 expected in Game0 does not come from this answer.
    Push(Wire(252).Text("tester", 30).Text("12,5,3,1,9|3,1,2|99,1,2,3|", 200));
    const std::pair<const char*, const char*> cells[] = {{"Game1/TextKQ_0", "5"},
                                                         {"Game1/TextKQ_1", "0"},
                                                         {"Game1/TextKQ_2", "3"},
                                                         {"Game1/TextKQ_3", "1"},
                                                         {"Game0/TextKQ_0", "42"}};
    for (const auto& [cell, text] : cells) EXPECT_EQ(TextOf(cell), text) << cell;
}

TEST_F(Profile, AnswersThatOnlyTellShowTheirText) {
    // The name "a{}" checks that braces in a player's name are shown as plain text and not taken
    // for a format placeholder.
    const std::pair<Wire, const char*> cases[] = {
        {Wire(287).Int(2).Text("a{}", 30).Double(0), "Tên nhân vật a{} đã tồn tại. Vui lòng chọn tên khác"},
        {Wire(154).Text("09", 20).Text("a@b", 200).Text("Huế", 50), "Cập nhật thành công!"},
        {Wire(296).Int(-1).Text("x", 30), "ID người nhận không tồn tại"},
        {Wire(297).Int(-1, 1234).Double(7), "Chuyển Xu thất bại"},
        {Wire(297).Int(0, 1234).Double(50'000), "Bạn vừa chuyển cho ID 1234 50.000 Xu"},
    };
    LogIn();
    for (const auto& [answer, text] : cases) {
        Push(answer);
        EXPECT_TRUE(Shows(text));
    }
    // Of the two transfers only the accepted one counts: 1.000.000 less 50.000 is 950.000, and the
    // 7 of the failed one changes nothing.
    EXPECT_EQ(TextOf("TextXu"), "950.000");
    EXPECT_EQ(CLobby::Inst().me.email, "a@b");
}

TEST_F(Profile, TheNextAccountSeesNothingOfTheLast) {
    // The first account leaves as much behind as it can: opened tabs, a half-filled birthday, a
    // count of unread mail and the text of a letter.
    Open();
    Tap("Button_ThanhTich");
    Tap("Button_ThongTin");
    Tap("ButtonEdit_NgaySinh");
    Type("Image_3/TextBox", "17");
    Push(Wire(290).Int(3));
    Push(Wire(292).Text("Thư riêng", 500));
    PressBack();
    // The path names the popup because the birthday form, still open, has a ButtonOk too.
    Tap("Popups/ButtonOk");

    // The lobby as the next account finds it, before the server has told of its mail.
    CGui::Inst().ShowLobby();
    EXPECT_FALSE(IsShown("noti"));
    Tap("ButtonShop");
    EXPECT_FALSE(Shows("Thư riêng"));
    EXPECT_FALSE(IsShown("noti"));

    Open("another");
    EXPECT_FALSE(IsShown("TextBox"));
    Tap("ButtonEdit_NgaySinh");
    EXPECT_FALSE(Shows("17"));
    // An empty list of achievements must show 0, not a number left from the account before.
    Push(Wire(252).Text("another", 30).Text("", 200));
    EXPECT_EQ(TextOf("Game0/TextKQ_0"), "0");
}

using SettingsPopup = Flow;

TEST_F(SettingsPopup, EachSwitchIsStoredAndSurvivesARestart) {
    // The last member tells whether the switch starts on. The stored flags are false at first and
    // mean "off" or "hide", so the first four switches start on, and the last two start off.
    const std::tuple<std::string, const char*, bool> switches[] = {
        {"Sprite_AmThanh", "SoundOff", true},    {"Sprite_NhacNen", "MusicOff", true},
        {"Sprite_Rung", "RungOff", true},        {"Sprite_SanSang", "AutoReadyOff", true},
        {"Sprite_MoiChoi", "HideInvite", false}, {"Sprite_KetBan", "HideAddFriend", false},
    };
    LogIn();
    Tap("ButtonSetting");
    for (const auto& [row, key, startsOn] : switches) {
        EXPECT_FALSE(Services().store.GetBool(key)) << key;
        Tap(row + (startsOn ? "/Button_On" : "/Button_Off"));
        EXPECT_TRUE(Services().store.GetBool(key)) << key;
    }
    Tap("ButtonDangXuat");
    // The restart makes the second round read the flags from the store and not from memory.
    Relaunch();
    LogIn();
    Tap("ButtonSetting");
    for (const auto& [row, key, startsOn] : switches) {
        EXPECT_EQ(IsShown(row + "/Button_On"), !startsOn) << row;
        EXPECT_EQ(IsShown(row + "/Button_Off"), startsOn) << row;
    }
}

TEST_F(SettingsPopup, OpensOverTheProfileAndLogsOutFromIt) {
    LogIn();
    Tap("LobbyAvatar/Panel1");
    Tap("Page/ButtonSetting");
    Tap("ButtonClose");
    // Closing the settings leads back to the profile beneath them, while logging out must close
    // both.
    EXPECT_TRUE(IsShown("Button_ThongTin"));
    Tap("Page/ButtonSetting");
    Tap("ButtonDangXuat");
    EXPECT_TRUE(IsShown("ButtonLogin"));
    EXPECT_FALSE(IsShown("Button_ThongTin"));
}

TEST_F(SettingsPopup, LogsOutFromATable) {
    JoinTable(GameId::kTienLen);
    Tap("ButtonSetting");
    Tap("ButtonDangXuat");
    EXPECT_TRUE(IsShown("ButtonLogin"));
    EXPECT_FALSE(IsShown("TextContent"));
    // Logging out at a table must also drop the game's logic, and without leaving a message box
    // open.
    EXPECT_EQ(CGlobal::Inst().Logic(), nullptr);
}

TEST_F(SettingsPopup, ReviewModeHidesTheRulesAndSilencesTheAvatar) {
    // This version from the server puts the client into review mode.
    server.options.version = "0.5";
    LogIn();
    // Reading the sounds also clears them, so those of the login do not count in the check below.
    Driver().Sounds();
    Tap("LobbyAvatar/Panel1");
    EXPECT_THAT(Driver().Sounds(), IsEmpty());
    Tap("ButtonSetting");
    EXPECT_TRUE(IsShown("ButtonDangXuat"));
    EXPECT_FALSE(IsShown("ButtonLuatChoi") || IsShown("ButtonDieuKhoan"));
}

}  // namespace
