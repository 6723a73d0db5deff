// The way in: the login screen, the lobby and a game's table list, played by hand.

#include "platform/services/services.h"
#include "platform/widgets/scroll_view.h"
#include "support/flow.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"

namespace {

using platform::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// A protected storage that answers only when the test lets it.
struct SlowCredentials : platform::Credentials {
    // Keeps the callback instead of calling it, so the test decides when the password arrives and
    // may even deliver it more than once.
    void LoadPassword(OnLoaded onLoaded) override { answer = std::move(onLoaded); }
    void StorePassword(const std::string& /*password*/, OnStored /*onStored*/) override {}
    void RemovePassword() override {}

    OnLoaded answer;
};

// The login and register forms use the same field names, so one Submit serves both. LogOut keeps
// the process and its stores alive, while a relaunch starts over with the services that the test
// prepares.
class LoginScreen : public Flow {
protected:
    void Submit(std::string_view button, std::string_view userName, std::string_view password) {
        Type("FieldUserName", userName);
        Type("FieldPassword", password);
        Tap(button);
    }

    // Back only asks the question. ButtonOk confirms it, and the short wait lets the login screen
    // come back before the test looks at it.
    void LogOut() {
        PressBack();
        Tap("ButtonOk");
        Animate(0.1);
    }

    // Starts again with a remembered user name, and a protected storage that answers only when the test says.
    SlowCredentials& RelaunchWithSilentStorage(const std::string& userName) {
        auto owned = std::make_unique<SlowCredentials>();
        // Taken before the pointer moves into the services. Moving a unique_ptr leaves the object
        // where it is, so the reference holds for as long as the services own the storage.
        SlowCredentials& storage = *owned;
        Relaunch([&](platform::Services& device) {
            device.credentials = std::move(owned);
            device.store.SetString("UserName", userName);
        });
        return storage;
    }

    // The name and the password of the latest login request.
    testing::AssertionResult LoggedInAs(std::string_view userName, std::string_view password) {
        // A test may log in several times, so only the last request counts. Earlier ones would
        // still carry the previous account.
        const std::vector<CPacket> logins = server.Requests(100);
        if (logins.empty()) return testing::AssertionFailure() << "no login was sent";
        CPacket login = logins.back();
        // The two texts are read in the order they were written, 30 bytes for the name and then 50
        // for the password. Swapping the reads would shift both.
        const std::string sentName = login.ReadString(30);
        const std::string sentPassword = login.ReadString(50);
        // Sending the right account is not enough: TextXu must also be on show, which means the
        // login has led on to the lobby.
        return testing::AssertionResult(sentName == userName && sentPassword == password && IsShown("TextXu"))
               << "sent " << sentName << " / " << sentPassword;
    }
};

TEST_F(LoginScreen, AnIncompleteAccountIsRefusedWithoutConnecting) {
    Tap("ButtonLogin");
    EXPECT_TRUE(Shows("Mời bạn nhập thông tin tài khoản"));
    Tap("ButtonClose");
    Submit("ButtonLogin", "lan", "");
    EXPECT_TRUE(Shows("Mời bạn nhập mật khẩu"));
    Tap("ButtonClose");

    Tap("ButtonRegister");
    // Twenty characters are typed and the field keeps 16. That is one more than the 15 allowed, so
    // an overlong name still reaches the length check instead of being cut to a valid one.
    Submit("ButtonRegSubmit", "a1234567890123456789", "hoasen9");
    EXPECT_TRUE(Shows("Tài khoản phải từ 6 đến 15 ký tự"));
    EXPECT_EQ(TextOf("FieldUserName"), "a123456789012345");
    // Counts over the whole test, so it covers the missing name, the missing password and the
    // overlong name together.
    EXPECT_EQ(server.ConnectionsAccepted(), 0);
}

TEST_F(LoginScreen, AnAccountIsRememberedAfterLoggingOut) {
    EXPECT_TRUE(IsShown("ButtonPlayNow"));
    // The password has a space and multi-byte letters, which must come back unchanged both in the
    // request and from storage.
    Submit("ButtonLogin", "lan", "mật khẩu");
    EXPECT_TRUE(LoggedInAs("lan", "mật khẩu"));

    LogOut();
    EXPECT_FALSE(IsShown("TextXu"));
    EXPECT_FALSE(IsShown("ButtonPlayNow"));
    EXPECT_FALSE(Shows("mật khẩu"));

    // The remembered account belongs to the login form alone. After Cancel it must still be there,
    // because the next login is tapped without typing anything.
    Tap("ButtonRegister");
    EXPECT_FALSE(Shows("lan"));
    Tap("ButtonCancel");
    Tap("ButtonLogin");
    EXPECT_TRUE(LoggedInAs("lan", "mật khẩu"));
}

TEST_F(LoginScreen, RegisteringLeadsToTheLobby) {
    Tap("ButtonRegister");
    Submit("ButtonRegSubmit", "minhanh", "hoasen9");
    // The registration is the first request, and the login with the same account follows without
    // another tap.
    EXPECT_EQ(Sent().at(0).type, 150);
    EXPECT_TRUE(LoggedInAs("minhanh", "hoasen9"));
}

TEST_F(LoginScreen, PlayNowKeepsTheGrantedAccountWholeHoweverLong) {
    constexpr auto kName = "guest-0123456789-0123456789";
    constexpr auto kPassword = "0123456789abcdef0123456789abcdef";
    server.Mute(38);
    Tap("ButtonPlayNow");
    EXPECT_EQ(Sent().at(0).type, 38);
    Push(Wire(38).Int(0).Text(kName, 30).Text(kPassword, 50));

    LogOut();
    // Nothing is typed here. The name has 27 characters, and a form field keeps 16, so a login
    // that took the name from the field's shortened text would fail.
    Tap("ButtonLogin");
    EXPECT_TRUE(LoggedInAs(kName, kPassword));
}

TEST_F(LoginScreen, FacebookConnectsOnlyWithAToken) {
    Services().facebook = platform::MakeDesktopFacebook(Services().mainQueue, "");
    Tap("ButtonFacebook");
    Animate(0.1);
    EXPECT_EQ(server.ConnectionsAccepted(), 0);

    Services().facebook = platform::MakeDesktopFacebook(Services().mainQueue, "token");
    Tap("ButtonFacebook");
    Animate(0.1);
    EXPECT_EQ(TextOf("TextName"), "Bạn Facebook");
}

TEST_F(LoginScreen, APlainPasswordIsRemovedOnlyOnceTheProtectedStorageHasTakenIt) {
    // The refusing storage comes first and the accepting one last. The steps after the loop rely
    // on that: the plain password is gone by then, so the one that is sent can only come from the
    // protected storage.
    for (const bool takes : {false, true}) {
        Relaunch([&](platform::Services& device) {
            device.credentials = platform::MakeMemoryCredentials(device.mainQueue, takes);
            device.store.SetString("UserName", "lan");
            device.store.SetString("Password", "hoasen9");
        });
        // The storage is given the main queue, so its answer needs some frames before the plain
        // copy can be judged.
        Animate(0.1);
        EXPECT_EQ(Services().store.GetString("Password"), takes ? "" : "hoasen9");
    }
    Tap("ButtonRegister");
    Tap("ButtonLoginShow");
    Tap("ButtonLogin");
    EXPECT_TRUE(LoggedInAs("lan", "hoasen9"));
}

TEST_F(LoginScreen, UntilTheProtectedStorageAnswersTheFormIsEmptyAndOffersPlayNow) {
    SlowCredentials& storage = RelaunchWithSilentStorage("lan");
    Animate(1);
    EXPECT_TRUE(IsShown("ButtonPlayNow"));
    // The name is already in the plain store but is held back, so that name and password appear
    // together.
    EXPECT_EQ(TextOf("FieldUserName"), "");

    storage.answer("hoasen9");
    Animate(0.1);
    EXPECT_FALSE(IsShown("ButtonPlayNow"));
    EXPECT_EQ(TextOf("FieldUserName"), "lan");
}

// Two cases: the answer arrives while the register form is open, and again after the player has
// begun to type a name of his own.
TEST_F(LoginScreen, ALateAnswerOfTheProtectedStorageDisturbsNoForm) {
    SlowCredentials& storage = RelaunchWithSilentStorage("lan");

    Tap("ButtonRegister");
    storage.answer("hoasen9");
    EXPECT_FALSE(Shows("lan"));

    Tap("ButtonCancel");
    Type("FieldUserName", "minh");
    // Calls the same callback a second time, now against a name typed by hand. The complaint about
    // a missing password below shows that neither half of the remembered account was filled in.
    storage.answer("hoasen9");
    Tap("ButtonLogin");
    EXPECT_EQ(TextOf("FieldUserName"), "minh");
    EXPECT_TRUE(Shows("Mời bạn nhập mật khẩu"));
}

class Lobby : public Flow {
protected:
    // A server that sends neither a configuration nor a game order of its own accord.
    void LogInUnconfigured() {
        server.Mute(100);
        LogIn();
        Push(Wire(50).Int(0, kMyId, 0, 0, 0, 0).Double(0).Text("lan", 30).Text("0.6", 10));
    }

    // The last number picks the opening tab: 1 leads to the slots, 0 to the card games.
    static Wire Configuration(int listMode) { return Wire(43).Text("", 20).Int(10, listMode); }

    // A missing button makes value() throw, so the test fails at once instead of comparing a
    // made-up position.
    Vec2 PlaceOf(int button) { return Driver().Find(fmt::format("ButtonGame{}", button)).value().center; }
};

TEST_F(Lobby, TheConfigurationChoosesTheFirstTabAndThePlayerTheNext) {
    LogInUnconfigured();
    // Until the configuration arrives neither tab nor its list is on show, since the lobby cannot
    // know yet which one to open.
    for (const char* name : {"ScrollView1", "ScrollView2", "ButtonSlot", "ButtonCard"}) {
        EXPECT_FALSE(IsShown(name)) << name;
    }

    Push(Configuration(1));
    EXPECT_THAT(Sent(), ElementsAre(Wire(270)));
    EXPECT_THAT(Driver().Sounds(), testing::Contains("res/quorvel/sound/slot1.mp3"));
    EXPECT_EQ(CGui::Inst().screenId, ScreenId::kSlot);
    // Five billion does not fit in 32 bits, so the amount must stay wide all the way to the label.
    // Button 1 belongs to none of these rooms and keeps its 0.
    for (const int room : {0, 2, 4}) CGui::Inst().Lobby().SetJackpot(room, 5'000'000'000);
    Animate(2);
    EXPECT_EQ(TextOf("ButtonGame1/JackPot"), "0");
    EXPECT_EQ(TextOf("ButtonGame2/JackPot"), "5.000.000.000");

    Tap("ButtonCard");
    EXPECT_TRUE(IsShown("ScrollView1") && !IsShown("ScrollView2"));
    EXPECT_EQ(CGui::Inst().screenId, ScreenId::kLobby);
    // With 270 silenced, reopening the tab gets no fresh amounts. The 0 below shows that the old
    // jackpot is not carried over.
    server.Mute(270);
    Tap("ButtonSlot");
    EXPECT_EQ(TextOf("ButtonGame2/JackPot"), "0");
}

TEST_F(Lobby, TheGameOrderFillsTheGridAndLeavesTheOtherGamesInReach) {
    LogInUnconfigured();
    Push(Configuration(0));
    const Vec2 unordered = PlaceOf(5);
    // The first number is the count. 99 and -1 match no button but still use up their places:
    // button 2 is fifth and stands four steps of 203 to the right, and button 0 is sixth and
    // starts the second row.
    Push(Wire(40).Int(6, /*buttons*/ 4, 3, 99, -1, 2, 0));
    Animate(0.25);

    EXPECT_EQ(PlaceOf(3) - PlaceOf(4), (Vec2{203, 0}));
    EXPECT_EQ(PlaceOf(2) - PlaceOf(4), (Vec2{4 * 203, 0}));
    EXPECT_EQ(PlaceOf(0) - PlaceOf(4), (Vec2{0, -203}));
    // Button 5 is missing from the order, so it stays where it was before the message and can
    // still be tapped.
    EXPECT_EQ(PlaceOf(5), unordered);
    Tap("ButtonGame5");
    EXPECT_THAT(Sent(), ElementsAre(Wire(106).Int(2)));
}

TEST_F(Lobby, EachGameButtonOpensItsOwnGame) {
    // Button numbers and game numbers are unrelated, so each pair is spelled out. Button 1 is
    // tested apart, because it announces a coming game and sends nothing.
    const std::pair<int, int> gameOfButton[] = {{2, 1}, {3, 12}, {4, 3},  {5, 2}, {6, 13},
                                                {7, 8}, {8, 15}, {9, 17}, {10, 5}};
    LogIn();
    for (const auto& [button, game] : gameOfButton) {
        Tap(fmt::format("ButtonGame{}", button));
        EXPECT_THAT(Sent(), ElementsAre(Wire(106).Int(game)));
        Tap("ButtonBack");
    }
    Tap("ButtonGame1");
    EXPECT_TRUE(Shows("Game sắp ra mắt"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Lobby, ReviewModeIsDecidedAfreshAtEachLogin) {
    server.Mute(30);
    // The restricted login comes first, so the second one has to bring back everything that the
    // first one hid.
    for (const bool inReview : {true, false}) {
        server.options.version = inReview ? "0.5" : "0.6";
        LogIn(inReview ? "reviewer" : "lan");
        for (const char* name : {"ButtonFreeGold", "PanelMail", "ButtonFacebook", "ButtonEvent", "ButtonShop",
                                 "Button_2", "Panel2", "ButtonAddXu"}) {
            EXPECT_EQ(IsShown(name), !inReview) << name;
        }
        EXPECT_EQ(IsShown("ButtonAddXu1"), inReview);

        Tap("ButtonSupport");
        EXPECT_TRUE(Shows(inReview ? "Chức năng đang phát triển" : "Gọi hỗ trợ?"));
        // The support popup is closed first, so that the tap on PanelXu reaches the panel.
        CGui::Inst().HidePopups();
        Tap("PanelXu");
        EXPECT_THAT(Sent(), ElementsAre(Wire(30)));
    }
}

class TableList : public Flow {
protected:
    struct Table {
        int id;
        int players;
        int chairs;
        int bet;
    };

    TableList() {
        // Silenced requests are still recorded, so the tests can check them, while the rows on
        // show come only from the lists that the tests push.
        for (const int request : {104, 106, 241}) server.Mute(request);
        LogIn();
    }

    void ListLiengTables(const std::vector<Table>& tables) {
        Wire list(10);
        list.Int(0, 15, static_cast<int>(tables.size()));
        for (const Table& table : tables) {
            // The order of fields within a table is fixed. The last one is ten times the bet and
            // fills the Min column, so a bet of 500 shows as 5.000.
            list.Int(table.id)
                .Byte(0)
                .Byte(table.players)
                .Byte(table.chairs)
                .Int(table.bet, 0, table.bet * 10);
        }
        Push(list.Double(0));
    }

    std::string RowText(const std::string& row) {
        std::string text = TextOf(row + "/ID");
        for (const char* column : {"/Bet", "/Min", "/Status", "/Count"}) text += " | " + TextOf(row + column);
        return text;
    }
};

TEST_F(TableList, ShowsTablesWithCompanyFirstAndJoinsTheTappedOne) {
    // The rows come out as 1/4, 2/4, 4/4 and 0/4, whatever the bets: occupied tables go ahead of
    // the empty one. The label is the id plus one, so table 7 reads 8.
    ListLiengTables({{0, 2, 4, 500}, {1, 0, 4, 100}, {2, 4, 4, 100}, {7, 1, 4, 100}});
    EXPECT_EQ(TextOf("Image_1/Text_1"), "LIÊNG");
    EXPECT_EQ(RowText("Button_0"), "8 | 100 | 1.000 | Đang chơi | 1/4");
    EXPECT_EQ(RowText("Button_1"), "1 | 500 | 5.000 | Đang chơi | 2/4");
    EXPECT_EQ(RowText("Row2"), "3 | 100 | 1.000 | Đang chơi | 4/4");
    EXPECT_EQ(RowText("Row3"), "2 | 100 | 1.000 | Bàn trống | 0/4");

    // The join must carry the table's id, neither its row nor its label: Button_0 reads 8 and
    // sends 7.
    for (const auto& [row, tableId] : {std::pair{"Button_0", 7}, {"Row3", 1}}) {
        Tap(row);
        EXPECT_TRUE(Shows("Đang tải"));
        EXPECT_THAT(Sent(), ElementsAre(Wire(104).Int(tableId).Text("", 50)));
        // The join is never answered, so the loading popup would stay up and cover the next row.
        CGui::Inst().HidePopups();
    }
}

TEST_F(TableList, ARefreshRewritesTheRowsAndReturnsToTheTop) {
    // Ten tables more than the list shows: it ends at Row199, which holds id 199 and reads 200.
    std::vector<Table> tables(210);
    for (int id = 0; id < std::ssize(tables); ++id) tables[id] = {id, 1, 4, 100 + id};
    ListLiengTables(tables);
    EXPECT_EQ(TextOf("Row199/ID"), "200");
    EXPECT_FALSE(IsShown("Row200"));

    const Vec2 top = Driver().Find("Button_0").value().center;
    Drag({500, 150}, {500, 450});
    EXPECT_GT(Driver().Find("Button_0").value().center.y, top.y);
    Tap("Button_1_0");
    EXPECT_THAT(Sent(), ElementsAre(Wire(106).Int(15)));

    // A table without chairs still gets its row. The much shorter list must also undo the
    // scrolling and hide the rows left over from the long one.
    ListLiengTables({{5, 0, /*chairs*/ 0, 100}});
    EXPECT_EQ(Driver().Find("Button_0").value().center, top);
    EXPECT_FALSE(IsShown("ScrollView_1/Button_1") || IsShown("Row2"));

    // An empty list is just that: no row, nothing to scroll, and no words over the empty space.
    const std::vector<std::string> withOneTable = Driver().Texts();
    ListLiengTables({});
    EXPECT_FALSE(IsShown("Button_0"));
    const auto& list = CGui::Inst().Root().Get<platform::ScrollView>("ScrollView_1");
    // Equal heights mean that there is nothing to scroll.
    EXPECT_EQ(list.InnerSize().height, list.Height());
    EXPECT_THAT(Driver().Texts(), testing::IsSubsetOf(withOneTable));
    Tap("Button_3");
    EXPECT_THAT(Sent(), ElementsAre(Wire(241).Int(15)));
}

}  // namespace
