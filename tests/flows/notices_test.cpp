// What the server tells or asks the player in the lobby, and the store's answer to a purchase.

#include "core/services/ia_listener.h"
#include "core/state/global.h"
#include "support/flow.h"
#include "ui/gui.h"

namespace {

using testing::ElementsAre;

class Notices : public Flow {
protected:
    static Wire Invitation(int game) {
        // The second text looks like a format pattern and must reach the dialog unchanged, braces
        // and percent sign included.
        return Wire(61).Int(game, 77).Double(500).Text("lan", 30).Text("{} %s", 30);
    }
};

TEST_F(Notices, EachShowsItsText) {
    const std::pair<Wire, const char*> cases[] = {
        {Wire(39), "Hệ thống sẽ khởi động lại sau ít phút nữa. Hãy nhanh chóng kết thúc ván chơi"},
        {Wire(162).Text("1234", 50), "Bàn chơi đã khóa"},
        {Wire(162).Text("", 50), "Bàn chơi đã mở khóa"},
        {Wire(240).Int(1), "Bàn chơi đã đầy"},
        {Wire(240).Int(3).Double(0),
         "Không đủ Xu để chơi. Vui lòng nạp thêm Xu\nBạn còn 1 lần quay số may mắn trong ngày"},
        {Wire(240).Int(13), "Bạn nhập sai mật khẩu"},
        {Wire(105).Int(kMyId, 2), "Bạn không đủ Xu để tiếp tục chơi game. Hãy nạp thêm Xu"},
        {Wire(10).Int(1), "Phòng chơi đã đầy"},
        {Wire(56).Int(1), "Phòng chơi đã đầy!"},
        {Wire(56).Int(2), "Phòng này đang chơi!"},
        {Wire(56).Int(0, /*a game without rules*/ 9), "Không thể vào phòng!"},
        {Wire(55).Int(1, 3, 0, 0, 0).Double(5000), "Bạn cần ít nhất 5.000 Xu để tạo bàn"},
    };
    LogIn();
    for (const auto& [notice, text] : cases) {
        Push(notice);
        EXPECT_TRUE(Shows(text));
    }
    // None of the refusals above may take the player out of the lobby.
    EXPECT_EQ(CGlobal::Inst().screenState, ScreenState::kLobby);
}

TEST_F(Notices, SomeShowNothing) {
    LogIn();
    for (const Wire& message :
         {Wire(240).Int(2), Wire(105).Int(kMyId + 1, 1), Wire(230).Int(2).Text("Tin", 500), Invitation(3),
          PlayerJoins(5, 0), Wire(58).Int(kMyId), Wire(65).Int(1, 1), Wire(501)}) {
        Push(message);
        EXPECT_FALSE(IsShown("TextContent")) << message.type;
        // The balance still being visible shows that the message did not leave the lobby either.
        EXPECT_TRUE(IsShown("TextXu")) << message.type;
    }
}

TEST_F(Notices, ReviewModeOffersNoTopUpAndNoInvitations) {
    server.options.version = "0.5";
    LogIn();
    // Switched on so that the missing popup is due to review mode and not to this setting.
    CGlobal::Inst().settings.showInvitations = true;
    Push(Invitation(3));
    Push(Wire(286).Text("Khuyến mãi", 200));
    EXPECT_FALSE(IsShown("TextContent"));
    // The same message outside review mode speaks of topping up and of the lucky wheel; here the
    // short text replaces it.
    Push(Wire(240).Int(3).Double(0));
    EXPECT_TRUE(Shows("Bạn không đủ Xu để chơi."));
}

TEST_F(Notices, AnAcceptedInvitationJoinsItsTable) {
    LogIn();
    CGlobal::Inst().settings.showInvitations = true;
    Push(Invitation(4));
    // An invitation to game 4 is dropped without a popup, while the same one for game 3 asks the
    // player.
    EXPECT_FALSE(IsShown("TextContent"));
    Push(Invitation(3));
    EXPECT_TRUE(Shows("{} %s mời bạn chơi game TIẾN LÊN mức cược 500 Xu. Đồng ý?"));
    Tap("ButtonOk");
    EXPECT_THAT(Sent(), ElementsAre(Wire(104).Int(77).Text("", 50)));
}

TEST_F(Notices, ANewVersionOpensItsLinkOnYes) {
    LogIn();
    Push(Wire(29).Text("0.7", 20).Text("https://example.com/new", 256));
    EXPECT_TRUE(Shows("Đã có phiên bản mới 0.7. Mời bạn tải miễn phí để chơi tốt hơn"));
    Tap("ButtonOk");
    EXPECT_THAT(Driver().Intents(), ElementsAre("https://example.com/new"));
}

TEST_F(Notices, TheLobbyRepeatsAKickMessageOnce) {
    LogIn();
    Push(Wire(105).Int(kMyId, 1));
    CGui::Inst().ShowLobby();
    EXPECT_TRUE(Shows("Bạn vừa bị kick ra khỏi bàn chơi."));
    // Showing the lobby the first time uses the kick message up, so the second time finds none.
    CGui::Inst().ShowLobby();
    EXPECT_FALSE(IsShown("TextContent"));
}

TEST_F(Notices, AStorePurchaseIsReportedButNotCreditedLocally) {
    // With message 32 muted no answer can change the balance, so the check at the end sees what
    // the client does by itself: it sends 20,000 and reports it.
    server.Mute(32);
    LogIn();
    const std::string balance = TextOf("TextXu");
    IAListener().onSuccess("IAP1");
    EXPECT_THAT(Sent(), ElementsAre(Wire(32).Double(20'000)));
    EXPECT_TRUE(Shows("Xin chúc mừng, bạn vừa nạp thành công 20000 Xu"));
    EXPECT_EQ(TextOf("TextXu"), balance);
}

}  // namespace
