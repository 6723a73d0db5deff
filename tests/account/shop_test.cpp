// The reward exchange, the mail, the events, topping up and the wheel of free Xu.

#include <fmt/core.h>

#include "core/state/lobby.h"
#include "games/taixiu/game.h"
#include "platform/services/services.h"
#include "support/mini_game_flow.h"

namespace {

using testing::ElementsAre;

using Shop = Flow;

TEST_F(Shop, QuotesAtTheDisplayRatioAndTakesTheServersBalance) {
    // The ratio decides the prices on show, so it is set before the login that brings it to the
    // client.
    server.options.displayRatio = 1;
    LogIn();
    Tap("ButtonShop");
    EXPECT_EQ(TextOf("Button_14/Text_26"), "625.000 Xu");
    Tap("Button_5");
    EXPECT_TRUE(Shows("Bạn muốn mua Thẻ cào Vinaphone 20K với giá: 25.000 Xu?"));
    Tap("ButtonOk");
    EXPECT_THAT(Sent(), ElementsAre(Wire(18).Text("Vinaphone_20", 50)));
    // 1.000.000 less the price of 25.000.
    EXPECT_EQ(TextOf("TextXu"), "975.000");
    Tap("ButtonClose2");

    Tap("ButtonHienVat");
    EXPECT_EQ(TextOf("Text_26_0"), "21.250.000 Xu");
    Tap("Layer/Button_1");
    Tap("ButtonOk");
    EXPECT_THAT(Sent(), ElementsAre(Wire(18).Text("Galaxy_S7", 50)));
    // A 2 refuses the purchase for lack of Xu. The price of 2.000 and the minimum balance of 300
    // are shown with their sum, 2.300; the 5 before them does not appear in the message.
    Push(Wire(18).Int(2).Text("", 500).Double(5).Double(2000).Double(300));
    EXPECT_TRUE(
        Shows("Lỗi giao dịch: không đủ Xu để mua vật phẩm.\nSố xu cần mua: 2.000 Xu.\n"
              "Số dư Xu tối thiểu: 300 Xu.\nTổng: 2.300 Xu."));
}

TEST_F(Shop, ListsShowOnlyOnTheirOwnTab) {
    // Builds an answer with a single row. The two lists differ in their type and in the width of
    // the code field, 30 for list 300 and 50 for list 299; a wrong width would shift the fields
    // behind it.
    const auto list = [](int type, int codeWidth, int status) {
        Wire rows = Wire(type).Int(1).Text("lan@fb", 30).Text("", 30).Text("code", codeWidth);
        return rows.Text("Thẻ 20K", 50).Double(250'000).Int(status).Text("hôm qua", 50);
    };
    LogIn();
    Push(Wire(301).Int(2).Text("a", 30).Text("x", 50).Text("b", 30).Text("y", 50));
    EXPECT_TRUE(Shows("Chúc mừng [a] vừa đổi được x, [b] vừa đổi được y"));
    Tap("ButtonReport");
    EXPECT_THAT(Sent(), ElementsAre(Wire(300), Wire(300)));
    Push(list(300, 30, 2));
    // The name arrives as "lan@fb" and is shown without the part from "@" on; status 2 reads "Đang
    // chuyển".
    for (const char* cell : {"1.", "lan", "Thẻ 20K", "250.000", "Đang chuyển", "hôm qua"})
        EXPECT_TRUE(Shows(cell));

    Tap("ButtonGiaoDich");
    EXPECT_THAT(Sent(), ElementsAre(Wire(299)));
    // An answer for the first list that comes late, after the tab was changed, must not fill the
    // second one, so the empty notice stays.
    Push(list(300, 30, 2));
    EXPECT_TRUE(IsShown("TextNon"));
    Push(list(299, 50, 3));
    // Status 3 has no text of its own, but the field behind it is still filled in.
    EXPECT_EQ(TextOf("Text_3"), "");
    EXPECT_EQ(TextOf("Text_4"), "hôm qua");
}

TEST_F(Shop, MailOpensByItsId) {
    LogIn();
    Push(Wire(290).Int(1));
    EXPECT_TRUE(IsShown("ButtonMail/noti"));
    Tap("ButtonMail");
    EXPECT_TRUE(IsShown("ButtonHomThu/noti"));
    // Two letters follow the count: id 70 with a closing 1 and id 71 with a closing 2. Only the
    // second gets the "mail" mark.
    Push(Wire(289).Int(2, 70).Text("A", 50).Text("Một", 50).Int(1, 71).Text("B", 50).Text("Hai", 50).Int(2));
    EXPECT_FALSE(IsShown("Button0/mail"));
    EXPECT_TRUE(IsShown("Button1/mail"));
    Tap("Button1");
    // The second row asks for letter 71: the id is sent, not the row's index.
    EXPECT_THAT(Sent(), ElementsAre(Wire(289), Wire(292).Int(71)));
    Push(Wire(292).Text("Nội dung", 500));
    EXPECT_TRUE(Shows("Nội dung"));
    Tap("ButtonClose2");
    EXPECT_FALSE(Shows("Nội dung"));
    // A count of 0 takes the badge away.
    Push(Wire(290).Int(0));
    EXPECT_FALSE(IsShown("noti"));
}

TEST_F(Shop, AnEventOffersItsLink) {
    LogIn();
    Tap("ButtonEvent");
    Wire events = Wire(41).Int(7);
    // The ids run from 30 to 36, so Item4 stands for 34 and an index sent by mistake would be
    // noticed.
    for (int id = 30; id < 37; ++id) events.Int(id, 0).Text("Tên", 50).Text("Tóm tắt", 50);
    Push(events);
    Tap("Item4");
    EXPECT_THAT(Sent(), ElementsAre(Wire(41), Wire(42).Int(34)));
    Push(Wire(42).Int(34).Text("Tên", 50).Text("Vui", 200).Text("https://example.com/e", 200));
    EXPECT_TRUE(Shows("Vui\nBạn muốn tham gia không?"));
    Tap("ButtonOk");
    EXPECT_THAT(Driver().Intents(), ElementsAre("https://example.com/e"));
    // A later empty list must also hide the rows that the earlier one had filled.
    Push(Wire(41).Int(0));
    EXPECT_TRUE(IsShown("TextNoItem"));
    EXPECT_FALSE(IsShown("Item0"));
}

class Payment : public MiniGameFlow {
protected:
    // Opens the payment window as the server would, with the SMS mode as the one value that varies
    // between tests.
    void Open(int smsMode) {
        Push(Wire(30)
                 .Text("NAP", 20)
                 .Text("", 60)
                 .Double(0)
                 .Text("AA", 20)
                 .Text("BB", 20)
                 .Double(0)
                 .Int(smsMode)
                 .Double(0)
                 .Int(0));
    }

    // The finger moves by 4 in both directions, about 5.7 in all, which must still count as one
    // tap.
    void TapUnsteadily(std::string_view path) {
        const platform::Vec2 centre = CenterOf(path);
        Drag(centre, centre + platform::Vec2{4, 4});
    }
};

TEST_F(Payment, ACardIsSentWithItsCarrierAndNeverLogged) {
    LogIn();
    Open(0);
    EXPECT_EQ(TextOf("Edit_Gold7"), "5.000.000 Xu");
    EXPECT_FALSE(IsShown("ButtonTab3") || IsShown("ButtonTab4"));
    // The capture covers both typing and sending, so neither the card's code nor its serial may
    // reach the log.
    testing::internal::CaptureStderr();
    Type("Image_3/TextBox", "123456789");
    Type("Image_3_0/TextBox", "987654321");
    Tap("PanelTab1/Button2");
    Tap("ButtonNap");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::Not(testing::ContainsRegex("123456789|987654321")));
    EXPECT_THAT(Sent(),
                ElementsAre(Wire(281).Text("MOBI", 20).Text("123456789", 20).Text("987654321", 20).Int(0)));
    // The number must be gone from the form once it has been sent.
    EXPECT_FALSE(Shows("123456789"));

    // The card is refused, yet the balance of 7000 in the same answer is still taken over.
    Push(Wire(281).Double(0).Double(7000).Text("Thẻ sai", 200).Int(0).Double(0));
    EXPECT_TRUE(Shows("Thẻ sai"));
    EXPECT_EQ(TextOf("TextXu"), "7.000");
    // The amount comes first and the new balance second.
    Push(Wire(282).Double(1000).Double(8000));
    EXPECT_TRUE(Shows("Bạn vừa nạp thành công 1.000 Xu. Bạn có 8.000 Xu"));
}

TEST_F(Payment, ATopUpReachesTheSeatAndTaiXiu) {
    // Both kinds of answer carry a balance, at different places. The second has an empty message,
    // which must not keep its balance from being used.
    const std::pair<Wire, int> topUps[] = {
        {Wire(282).Double(1000).Double(8000), 8000},
        {Wire(281).Double(0).Double(9000).Text("", 200).Int(0).Double(0), 9000},
    };
    ScriptTable(GameId::kTienLen, {1}, 0);
    OpenTaiXiu();
    for (const auto& [answer, balance] : topUps) {
        Push(answer);
        const std::string text = CCommon::GoldFormat(balance);
        // One answer has to reach the player at the table, the state of Tai Xiu and its window.
        EXPECT_EQ(CGlobal::Inst().Logic()->me->gold, balance);
        EXPECT_EQ(CGlobal::Inst().taiXiu->ownGold, balance);
        EXPECT_EQ(TextOf("tx_bg/Text_4_1"), text);
        EXPECT_THAT(Driver().Texts(), testing::Contains(text).Times(2));  // the window and the seat
    }
}

TEST_F(Payment, AnUnsteadyTapOpensOneSmsWithTheTextOnShow) {
    LogIn();
    Open(0);
    Tap("ButtonTab2");
    EXPECT_EQ(TextOf("Button2/Keyword"), "NAP 7001001");
    TapUnsteadily("PanelTab2/Button2");
    // A single intent is expected, so the shaky tap may not fire twice. Its text is the keyword on
    // show with the spaces written as %20.
    EXPECT_THAT(Driver().Intents(), ElementsAre("sms:0002?body=NAP%207001001"));

    // The other SMS mode builds its keywords with "AA" and "BB" from the payment answer, and
    // Button13 changes both the keyword and the number.
    Open(1);
    Tap("ButtonTab3");
    EXPECT_EQ(TextOf("Button4/Keyword"), "AA 100000 BB NAP 7001001");
    Tap("Button13");
    EXPECT_EQ(TextOf("Button1/Keyword"), "AA BB NAP10 7001001");
    TapUnsteadily("PanelTab3/Button1");
    EXPECT_THAT(Driver().Intents(), ElementsAre("sms:0004?body=AA%20BB%20NAP10%207001001"));
}

TEST_F(Payment, ReviewModeOffersOnlyTheStoreAndBuysOnce) {
    struct Store : platform::Purchases {
        void Init() override {}
        void Purchase(const std::string& product) override { bought.push_back(product); }
        std::vector<std::string> bought;
    };
    auto owned = std::make_unique<Store>();
    // The reference is taken before the pointer is moved away. The object itself stays where it
    // is, so `store` remains valid while the services own it.
    const Store& store = *owned;
    // The fake store is put in place through the relaunch, so the client starts up with it.
    Relaunch([&](platform::Services& device) { device.purchases = std::move(owned); });
    server.options.version = "0.5";
    LogIn();
    Tap("PanelXu");
    EXPECT_FALSE(IsShown("ButtonTab1") || IsShown("ButtonTab2") || IsShown("ButtonNap"));
    TapUnsteadily("PanelTab4/Button2");
    EXPECT_THAT(store.bought, ElementsAre("IAP1"));
}

class Wheel : public Flow {
protected:
    void Spin(const std::string& userName = "tester") {
        // The server does not answer the spin by itself; Grant or a pushed refusal does, at the
        // moment the test picks.
        server.Mute(283);
        LogIn(userName);
        Tap("ButtonFreeGold");
        Tap("ButtonClose2");
        EXPECT_THAT(Sent(), ElementsAre(Wire(283)));
    }

    void Grant(double prize) { Push(Wire(283).Int(1).Double(prize)); }

    // Four seconds outlast the whole spin. Afterwards the prize is in the balance, no spins are
    // left and the spin button is disabled.
    void ExpectSpent(const char* gold) {
        Animate(4);
        EXPECT_EQ(TextOf("TextXu"), gold);
        Tap("ButtonFreeGold");
        EXPECT_TRUE(Shows("Bạn có 0 lượt quay"));
        EXPECT_FALSE(IsEnabled("ButtonClose2"));
    }
};

TEST_F(Wheel, StopsOnThePrizeAtBothRatios) {
    for (const auto& [ratio, prize] : {std::pair(10, 5000), std::pair(1, 1000), std::pair(1, 0)}) {
        server.options.displayRatio = ratio;
        // Each pass uses its own user name, so a spin used up by one account does not affect the
        // next.
        Spin(fmt::format("ratio{}prize{}", ratio, prize));
        Grant(prize);
        // The wheel stops between 2.4 and 2.6 seconds: just before, the balance is unchanged, and
        // just after, the prize has been added and lies level with the middle of the panel. The
        // message follows within another second.
        Animate(2.4);
        EXPECT_EQ(TextOf("TextXu"), "1.000.000");
        Animate(0.2);
        EXPECT_EQ(CLobby::Inst().me.gold, 1'000'000 + prize);
        EXPECT_NEAR(CenterOf(fmt::format("Prize{}", prize)).y, CenterOf("Panel_2").y, 1);
        Animate(1);
        EXPECT_TRUE(Shows(prize == 0
                              ? "Chúc bạn may mắn lần sau!"
                              : fmt::format("Chúc mừng bạn vừa nhận được \n {}.000 Xu", prize / 1000)));
    }
}

TEST_F(Wheel, ClosingWhileItScrollsKeepsThePrize) {
    Spin();
    Grant(3000);
    Animate(1);
    // Closing after one second, in the middle of the spin, must neither lose the prize nor add it
    // twice.
    Tap("ButtonClose");
    ExpectSpent("1.003.000");
}

TEST_F(Wheel, ABalanceThatArrivesWhileItScrollsAlreadyHoldsThePrize) {
    Spin();
    Grant(3000);
    // 1.013.000 is the starting million, the top-up of 10.000 and the prize of 3.000. Adding the
    // prize again at the end of the spin would give 1.016.000.
    Push(Wire(282).Double(10'000).Double(1'013'000));
    Animate(4);
    EXPECT_EQ(TextOf("TextXu"), "1.013.000");
}

TEST_F(Wheel, AnAnswerAfterClosingIsCreditedAndNoSecondSpinOffered) {
    Spin();
    Tap("ButtonClose");
    Tap("ButtonFreeGold");
    // The first spin is still unanswered, so the reopened wheel must not allow another one.
    EXPECT_FALSE(IsEnabled("ButtonClose2"));
    Tap("ButtonClose");
    // The answer arrives with the window closed and is credited all the same.
    Grant(3000);
    ExpectSpent("1.003.000");
}

TEST_F(Wheel, ARefusalAllowsAnotherTryAndALogOutDropsThePrize) {
    Spin();
    // A leading 0 refuses the spin, so the 9000 behind it is not a prize.
    Push(Wire(283).Int(0).Double(9000));
    EXPECT_TRUE(Shows("Quay số nhận Xu Free lỗi!"));
    Push(Wire(240).Int(3).Double(0));
    Tap("ButtonFree");
    EXPECT_TRUE(IsEnabled("ButtonClose2"));

    // The log-out comes while the wheel still turns. After four seconds the next account must have
    // its own 1.000.000, without the 3000 won by the last.
    Grant(3000);
    PressBack();
    Tap("ButtonOk");
    EXPECT_FALSE(IsShown("Text_1000"));
    LogIn("another");
    Animate(4);
    EXPECT_EQ(TextOf("TextXu"), "1.000.000");
}

}  // namespace
