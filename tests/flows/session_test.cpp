// The life of a session: the login requests and their answers, and every way of losing the connection.

#include "core/net/socket.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "support/flow.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kNetworkError = "Lỗi mạng.\nKiểm tra và thử lại";

class Session : public Flow {
protected:
    void Start(LoginRequest login) {
        CSocket::Inst().Start(std::move(login));
        Settle();
    }

    // Every login request ends with the device's id and name, whichever way in was chosen.
    static Wire WithDevice(Wire request) {
        return request.Text(CGlobal::Inst().deviceId, 50).Text(CGlobal::Inst().deviceName, 50);
    }

    // This is the account login. It is also what must go out after a successful registration and
    // after a retry, so those tests compare against it too.
    static Wire LoginOf(const char* userName, const char* password) {
        return WithDevice(
            Wire(100).Text(userName, 30).Text(password, 50).Text("Android", 10).Int(16).Text("0.6", 10));
    }

    static Wire LoginResult(const char* avatarUrl, const char* birthday) {
        Wire result(50);
        // The leading 0 means success, where the refusals carry 1 to 4. The values that are
        // checked differ from one another so that swapped fields show up, and -1 fills fields that
        // no expectation reads. Five billion does not fit in 32 bits, so the gold must not pass
        // through an int.
        result.Int(0, 11, 22, -1, 33, -1).Double(5'000'000'000).Text("lan", 30).Text("0.6", 10).Double(-1);
        result.Text("Lan Anh", 30)
            .Int(-1)
            .Double(-1)
            .Int(-1, 2)
            .Text(avatarUrl, 256)
            .Int(44)
            .Double(55.5)
            .Double(-1);
        result.Text("lan@example.com", 200).Text("0901", 20).Text("Huế", 50).Int(-1, 1).Text(birthday, 20);
        return result.Int(3, 0, 0);
    }
};

TEST_F(Session, EachWayInSendsItsOwnRequest) {
    // With an empty id the comparisons below would hold even if the client never filled it in.
    ASSERT_THAT(CGlobal::Inst().deviceId, testing::Not(IsEmpty()));
    const std::pair<LoginRequest, Wire> cases[] = {
        {{LoginMode::kAccount, "u", "p"}, LoginOf("u", "p")},
        {{.mode = LoginMode::kFacebook, .token = "t"},
         WithDevice(Wire(35).Text("t", 512).Text("Android", 10).Int(16).Text("0.6", 10))},
        {{LoginMode::kRegister, "u", "p"},
         WithDevice(Wire(150).Text("u", 30).Text("p", 50).Text("Android", 10).Int(16))},
        {{LoginMode::kPlayNow}, WithDevice(Wire(38).Text("Android", 10).Int(16).Text("0.6", 10))},
    };
    for (const auto& [login, request] : cases) {
        // Without an answer the login stays at its first request, so exactly one message is found
        // in Sent().
        server.Mute(request.type);
        Start(login);
        EXPECT_THAT(Sent(), ElementsAre(request));
    }
}

TEST_F(Session, ARegistrationLogsInOnAFreshConnectionWithoutANetworkError) {
    server.Mute(150);
    Start({LoginMode::kRegister, "typed", "typed"});
    // Drops the registration request, so that index 0 below is the first message after the grant.
    Sent();
    // The granted name differs from the typed one, which shows that the login uses the server's
    // answer and not the player's input.
    Push(Wire(150).Int(0).Text("granted", 30).Text("password", 50));
    EXPECT_EQ(Sent().at(0), LoginOf("granted", "password"));
    // One connection carried the registration and the second carries the login. The end of the
    // first must not count as a lost connection, so no ButtonOk may turn up afterwards.
    EXPECT_EQ(server.ConnectionsAccepted(), 2);
    Play(11);
    EXPECT_EQ(TextOf("TextName"), "granted");
    EXPECT_FALSE(IsShown("ButtonOk"));
}

TEST_F(Session, RefusalsAreExplainedAndEndTheConnection) {
    // Types 150 and 38 share this layout, but a result of 2 reads differently: only a registration
    // under a chosen name can say that the name is taken.
    const auto registration = [](int type, int result) {
        return Wire(type).Int(result).Text("lan", 30).Text("", 50);
    };
    const std::pair<Wire, const char*> cases[] = {
        {Wire(50).Int(1), "Tài khoản này đang chơi game\nKiểm tra và thử lại"},
        {Wire(50).Int(2), "Sai tên đăng nhập hoặc mật khẩu"},
        {Wire(50).Int(4),
         "Tài khoản bị khóa do vi phạm chính sách trong game. Vui lòng liên hệ hotline để được hỗ trợ"},
        {Wire(50).Int(3), "Đăng nhập không thành công"},
        {registration(150, 2), "Tên tài khoản lan đã tồn tại. Mời bạn chọn tên tài khoản khác"},
        {registration(150, 1), "Lỗi đăng ký"},
        {registration(38, 2), "Lỗi đăng ký"},
    };
    server.Mute(100);
    for (const auto& [refusal, text] : cases) {
        Start({LoginMode::kAccount, "u", "p"});
        Push(refusal);
        EXPECT_TRUE(Shows(text));
        // The refusal itself closes the connection, so each pass of the loop begins with a new
        // one.
        EXPECT_EQ(CSocket::Inst().Connection(), nullptr);
    }
}

TEST_F(Session, TheLoginResultFillsABlankAccount) {
    LogIn();
    Push(LoginResult("http://127.0.0.1:1/lan.png", "7/25/1990 12:00:00 AM"));
    const CLobbyClient& me = CLobby::Inst().me;
    EXPECT_EQ(std::tie(me.userId, me.paymentId, me.exp, me.freeSpinsUsed, me.topUpTotal, me.secondBalance),
              std::tuple(11, 22, 33, 2, 44, 55.5));
    EXPECT_EQ(std::tie(me.userName, me.email, me.phone, me.identity),
              std::tuple("lan", "lan@example.com", "0901", "Huế"));
    // The date is written month first: 7/25/1990 gives birthDay 25.
    EXPECT_EQ(std::tie(me.sex, me.birthDay, me.renameAllowance), std::tuple(1, 25, 3));
    EXPECT_EQ(TextOf("TextName"), "Lan Anh");
    EXPECT_EQ(TextOf("TextXu"), "5.000.000.000");

    // Empty texts must overwrite the old values. The year falls back to 0 and does not stay at
    // 1990 from the result before.
    Push(LoginResult("", ""));
    EXPECT_EQ(std::tie(me.avatarUrl, me.birthYear), std::tuple("", 0));
}

TEST_F(Session, TheSecondLoginResultWelcomesIntoTheFullLobby) {
    server.Mute(100);
    Start({LoginMode::kAccount, "u", "p"});
    Wire result(33);
    // Type 33 has no result code in front and starts with the user id. Its layout differs from
    // type 50 further on as well, so the two cannot share a builder.
    result.Int(11, 22, 33)
        .Double(20'000)
        .Text("lan", 30)
        .Text("0.6", 10)
        .Double(-1)
        .Text("Lan Anh", 30)
        .Int(1);
    result.Double(-1)
        .Int(-1, 2)
        .Text("", 256)
        .Int(44)
        .Double(55.5)
        .Double(-1)
        .Text("mail", 200)
        .Text("0901", 20);
    Push(result.Text("Huế", 50).Int(1).Text("7/25/1990", 20).Int(3, 0, 0));

    EXPECT_TRUE(Shows("Hệ thống tặng bạn 20.000 Xu để chơi game. Chúc bạn vui vẻ!"));
    EXPECT_TRUE(IsShown("ButtonMail")) << "the lobby of the review mode has no mail";
    const CLobbyClient& me = CLobby::Inst().me;
    // The 55.5 sent arrives as 55 here, while type 50 keeps the fraction. The birthday also has to
    // be read without a time of day behind it.
    EXPECT_EQ(std::tie(me.userId, me.secondBalance, me.birthYear, me.renameAllowance),
              std::tuple(11, 55, 1990, 3));
}

TEST_F(Session, AServerThatCannotBeReachedLeadsBackToTheLoginScreen) {
    // The first address resolves but accepts no connection, the second cannot be resolved at all,
    // and the player is told which of the two happened.
    for (const auto& [address, text] : {std::pair{"127.0.0.1:1", "Không thể kết nối đến máy chủ."},
                                        {"no such host", "Chưa kết nối mạng"}}) {
        setenv("TAMBERIN_SERVER", address, 1);
        Start({LoginMode::kPlayNow});
        EXPECT_TRUE(Shows(text));
        EXPECT_TRUE(IsShown("ButtonLogin"));
    }
}

TEST_F(Session, ALostConnectionOffersARetryThatLogsInAgain) {
    LogIn();
    server.DropConnections();
    Settle();
    EXPECT_TRUE(Shows(kNetworkError));

    Tap("ButtonOk");
    // The retry repeats the credentials of the first login without asking for them again.
    EXPECT_EQ(Sent().at(0), LoginOf("tester", "secret"));
    Play(11);
    EXPECT_FALSE(IsShown("ButtonOk"));
    EXPECT_TRUE(IsShown("TextXu"));
}

TEST_F(Session, TheRetryComesBackAfterAPopupThatTookItsPlace) {
    ScriptTable(GameId::kTienLen, {0}, 1, /*stage=*/4);
    server.DropConnections();
    Settle();
    // The back button puts another popup in the place of the retry offer. Closing it must bring
    // the offer back, or the player would be left at a dead table.
    PressBack();
    EXPECT_TRUE(Shows("Xin chờ ván chơi kết thúc"));
    Tap("Popups/ButtonClose");
    Animate(0.1);
    EXPECT_TRUE(Shows(kNetworkError));

    Tap("Popups/ButtonOk");
    server.DropConnections();
    Settle();
    // This time the popup on top is answered with OK, which logs out. The offer waiting behind it
    // has to go too, since there is no session left to restore.
    PressBack();
    Tap("Popups/ButtonOk");
    Animate(0.1);
    EXPECT_TRUE(IsShown("ButtonLogin"));
    EXPECT_FALSE(IsShown("Popups")) << "logging out ends the offer";
}

TEST_F(Session, TheRetryLiesAboveTheMiniGames) {
    LogIn();
    Tap("MiniGameButton/Button_1");
    Tap("minigame_bg/Button_2");
    server.DropConnections();
    Settle();
    // The tap goes to the spot where the window's close button lies, so it reaches whatever is on
    // top there.
    TapAt(Driver().Find("tx_bg/Button_4").value().center);
    EXPECT_TRUE(IsShown("tx_bg")) << "its close button is out of reach";
    Tap("Popups/ButtonOk");
    EXPECT_EQ(server.ConnectionsAccepted(), 2);
}

TEST_F(Session, ALoginRefusedAfterARetryReturnsToTheLoginScreen) {
    LogIn();
    // Muted only after the first login has succeeded, so that the retry's login waits for the
    // refusal pushed below.
    server.Mute(100);
    server.DropConnections();
    Tap("ButtonOk");
    Push(Wire(50).Int(2));
    EXPECT_TRUE(Shows("Sai tên đăng nhập hoặc mật khẩu"));
    EXPECT_TRUE(IsShown("ButtonLogin"));
}

TEST_F(Session, ASplitFrameIsHandledAndABrokenLengthIsALostConnection) {
    LogIn();
    const Bytes frame = Wire(286).Text("Xin chào", 200).Frame();
    // Five bytes are not the whole message. The client has to keep them until the rest arrives and
    // then handle the message as one.
    server.PushBytes(std::span(frame).first(5));
    Animate(0.1);
    server.PushBytes(std::span(frame).subspan(5));
    EXPECT_TRUE(AwaitNetwork([&] { return bool{Shows("Xin chào")}; }));

    // The bare body goes out without a frame of its own, so 4105 is read where a length belongs.
    server.PushBytes(Wire(0).Int(4105, 1).body);
    EXPECT_TRUE(AwaitNetwork([&] { return bool{Shows(kNetworkError)}; }));
}

TEST_F(Session, ABurstIsHandledInOrderAndOneMessageAFrame) {
    LogIn();
    // All 300 balances are queued before a frame runs. They stay below 1,000, so the label has no
    // thousands dot and equals std::to_string(i).
    for (int i = 1; i <= 300; ++i) server.Push(CPacket(280).WriteDouble(i).WriteInt(0).WriteDouble(0));
    for (int i = 1; i <= 300; ++i) {
        Exchange();
        Driver().Frames(1);
        ASSERT_EQ(TextOf("TextXu"), std::to_string(i));
    }
}

TEST_F(Session, LoggingOutDiscardsWaitingMessagesAndRaisesNoError) {
    LogIn();
    PressBack();
    EXPECT_TRUE(Shows("Thoát ra màn hình đăng nhập?"));
    Animate(0.5);
    // At one message a frame these 21 cannot all be handled before the tap on ButtonOk, so some
    // are still waiting when the logout comes. One handled too late, or an error about the closed
    // connection, would show up as TextContent.
    for (int i = 0; i < 20; ++i) server.Push(CPacket(230));
    server.Push(CPacket(39));
    Exchange();
    Driver().Tap("ButtonOk");
    Play(11);
    EXPECT_TRUE(IsShown("ButtonLogin"));
    EXPECT_FALSE(IsShown("TextContent"));
}

}  // namespace
