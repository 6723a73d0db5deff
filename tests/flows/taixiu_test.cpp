// The floating button and the Tài Xỉu window, through taps.

#include <climits>
#include <random>

#include "support/mini_game_flow.h"
#include "ui/gui.h"

namespace {

using platform::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// Stage numbers as they travel in message 1804.
constexpr int kWaiting = 0;
constexpr int kShaking = 3;
constexpr int kBetting = 4;
constexpr int kResult = 5;

// Tapped to choose Tài, and also read back for the amount entered on that side.
constexpr const char* kTaiAmount = "tx_bg/Button_5";
constexpr const char* kBowl = "Button_13_1";
constexpr const char* kSum = "tx_open_27/Text";
constexpr const char* kOk = "Button_11_0";
constexpr const char* kClose = "tx_bg/Button_4";

class TaiXiu : public MiniGameFlow {
protected:
    // Only the test speaks for the server. The round is number 120, and the player has 150000 Xu.
    void OpenScripted(int stage) {
        for (const int type : {1802, 1805, 1818, 1819, 1820, 1821, 1822, 1823}) server.Mute(type);
        // A test may open the window more than once, for example after sitting down at a table; it
        // then keeps the existing login.
        if (!server.Client()) LogIn();
        EnterStage(stage);
        OpenTaiXiu();
        // Sent() also empties the list of sent messages, so later checks start after this request.
        EXPECT_THAT(Sent(), ElementsAre(Wire(1805)));
        Wire round(1805);
        round.Int(120, 2, 3).Double(7000).Double(8000).Double(0).Double(0).Double(150'000);
        // The dice 6, 3, 2 make 11, which is Tài, and they stand as the result when a test pushes
        // no 1806. The last group is five past results: 1, 1, 1, 0 and 7.
        Push(round.Int(6, 3, 2).Int(5, 1, 1, 1, 0, 7));
    }

    // Each stage gets 30 seconds, which is why the clock reads 00:29 half a second later.
    void EnterStage(int stage) { Push(Wire(1804).Int(stage, 30)); }

    // Picks Tài and types the amount on the number pad.
    void EnterAmount(int amount) {
        // The index is the digit and the value its key; the button names do not follow the digits.
        // A minus sign would give an index out of range, on which at() throws, so amounts must not
        // be negative.
        constexpr std::array kDigits = {"Button_8_7", "Button_8",     "Button_8_0",   "Button_8_1",
                                        "Button_8_2", "Button_8_2_0", "Button_8_2_1", "Button_8_3",
                                        "Button_8_5", "Button_8_6"};
        // This tap also starts the amount afresh. Otherwise a bet tried after a refused one would
        // have its digits added to the old ones.
        Tap(kTaiAmount);
        // The panel first offers amount buttons, so the number pad has to be switched in unless an
        // earlier entry left it open.
        if (!IsShown("Panel_NUM")) Tap("Button_11");
        for (const char digit : std::to_string(amount)) Tap(kDigits.at(digit - '0'));
    }

    // What the window says to that bet on Tài; nothing when it sends it.
    std::string Bet(int amount) {
        EnterAmount(amount);
        Tap(kOk);
        // Whatever was sent before and not yet read would be taken for the bet, so a caller must
        // have emptied the list first.
        const std::vector<Wire> sent = Sent();
        if (sent.empty()) return TextOf("tx_bg/TextReport");
        EXPECT_THAT(sent, ElementsAre(Wire(1802).Int(1).Double(amount)));
        return "";
    }

    // The id is a payment id, not a user id: the player's own stake moves only when it matches
    // theirs. The other numbers are the round's new head counts and totals.
    void PushBet(int paymentId, int side, double amount) {
        Push(Wire(1802).Int(paymentId, side, 4, 5).Double(amount).Double(9000).Double(10'000));
    }

    // One row for each side, the second without a time. The four totals differ so that a check can
    // tell which one is displayed. A first die of 0 makes the round a faulty one.
    void PushRoundDetail(int round, int page, int pages, int firstDie = 6) {
        Wire detail(1823);
        detail.Int(round, page).Text("7/25/2016 3:05:09 PM", 50).Int(firstDie, 3, 2);
        detail.Double(1000).Double(2000).Double(3000).Double(4000).Int(pages);
        detail.Int(1).Text("7/25/2016 3:04:59 PM", 50).Text("Lan", 30).Double(500).Double(0);
        Push(detail.Int(1).Text("", 50).Text("Huy", 30).Double(700).Double(100));
    }
};

TEST_F(TaiXiu, TheFloatingButtonIsDraggedWithinTheScreenAndCarriesTheClock) {
    EXPECT_FALSE(IsShown(kFloatingButton));
    // Set before the login, so that the button finds a running stage as soon as it appears. Ten
    // seconds less 0.4 show as 9, since the clock drops the fraction.
    server.taiXiuStage = [] { return standin::TimedStage{kBetting, 10}; };
    LogIn();
    Animate(0.4);
    EXPECT_EQ(TextOf("MiniGameButton/Button_1/Text"), "9");

    // Read for its side effect: it empties the list, so the next count holds the sounds of the
    // drag alone.
    Driver().Sounds();
    // The drag aims past the edge and the button stops at 1068, 545. Having been dragged, it must
    // not open the panel as well.
    Drag({860, 400}, {1100, 600});
    EXPECT_EQ(CenterOf("MiniGameButton"), (Vec2{1068, 545}));
    EXPECT_FALSE(IsShown("minigame_bg"));
    EXPECT_EQ(Driver().Sounds().size(), 1);

    // A movement of four units each way still counts as a tap, so the panel opens and the clock
    // moves from the button into it.
    Drag({1068, 545}, {1064, 541});
    EXPECT_EQ(Driver().Sounds().size(), 2);
    EXPECT_EQ(TextOf("minigame_bg/Button_2/Text"), "9");
    EXPECT_FALSE(IsShown("MiniGameButton/Button_1/Text"));

    CGui::Inst().LogOut();
    EXPECT_FALSE(IsShown(kFloatingButton));
    // With this version reported by the server, the login must leave the button hidden.
    server.options.version = "0.5";
    LogIn();
    EXPECT_FALSE(IsShown(kFloatingButton));
}

TEST_F(TaiXiu, TheWindowFollowsARound) {
    OpenScripted(kWaiting);
    EXPECT_TRUE(Shows("#120"));
    // The past results end in 1, 0, 7. The 1 and the 0 appear as tx_1 and tx_0; the 7 is neither
    // side, so its node stays hidden.
    EXPECT_FALSE(IsShown("FileNode_4_2"));
    EXPECT_TRUE(IsShown("FileNode_4_3/tx_0"));
    EXPECT_TRUE(IsShown("FileNode_4_4/tx_1"));

    EnterStage(kBetting);
    Animate(0.5);
    EXPECT_EQ(TextOf("tx_bg/Text_6_0"), "00:29");
    // The stage message carries no round number; the window itself counts from 120 to 121 when
    // betting starts.
    EXPECT_TRUE(Shows("#121"));
    // This id is not the player's payment id, so the 50 must not enter the own stake, which ends
    // at 1.000 and not 1.050.
    PushBet(kMyId, 1, 50);
    PushBet(server.Player().paymentId, 1, 1000);
    EXPECT_EQ(TextOf("Text_4_2"), "1.000");
    EXPECT_EQ(TextOf("Text_4_0"), "10.000");
    EXPECT_EQ(TextOf("Text_2"), "(4)");
    Tap("Button_9");
    EXPECT_TRUE(Shows("Bạn đã Đặt Tài, không đặt được Xỉu"));

    EnterStage(kShaking);
    Tap("Panel_Tai");
    EXPECT_TRUE(Shows("Không phải trạng thái Đặt Cửa"));
    // The middle die is 0. It is drawn with the face of 1 but adds nothing to the sum: 4 + 0 + 6 =
    // 10, which is Xỉu.
    Push(Wire(1806).Int(4, 0, 6));
    // The dice appear about two seconds after the message: still hidden at 1.9, visible at 2.1.
    Animate(1.9);
    EXPECT_FALSE(IsShown("FileNode_1"));
    Animate(0.2);
    EXPECT_TRUE(IsShown("FileNode_1/Sprite_4"));
    EXPECT_TRUE(IsShown("FileNode_2/Sprite_1"));

    EnterStage(kResult);
    EXPECT_EQ(TextOf(kSum), "10");
    EXPECT_TRUE(IsShown("tx_xiu_4"));
    EXPECT_FALSE(IsShown("tx_tai_3"));
    // The amounts are added up, the negative one included: 1000 + 0 + 700 - 200 = 1500.
    Push(Wire(1815).Double(1000).Double(0).Double(700).Double(-200));
    EXPECT_EQ(TextOf("Text_15"), "+1.500");
    EXPECT_EQ(TextOf("Text_14"), "+1.500");
    Push(Wire(1808).Int(kMyId).Double(5e9));
    // A balance for another user id must leave mine untouched.
    Push(Wire(1808).Int(kMyId + 1).Double(1));
    EXPECT_EQ(TextOf(kLobbyGold), "5.000.000.000");

    EnterStage(kWaiting);
    // The next waiting stage shows the new balance in the window, clears the stake and removes
    // dice, result and winnings.
    EXPECT_EQ(TextOf("Text_4_1"), "5.000.000.000");
    EXPECT_EQ(TextOf("Text_4_2"), "0");
    for (const char* gone : {"FileNode_1", "tx_xiu_4", "Text_14"}) EXPECT_FALSE(IsShown(gone)) << gone;
}

TEST_F(TaiXiu, InPeekModeTheResultWaitsUnderTheBowl) {
    OpenScripted(kBetting);
    Tap("Button_13_0");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1821).Int(1)));
    EnterStage(kResult);
    EXPECT_FALSE(IsShown(kSum));

    // The resting place is kept because the second drag starts where the first one ended, and the
    // next round must put the bowl back there.
    const Vec2 rest = CenterOf(kBowl);
    // The offset adds up over drags. At 150 from rest the bowl does not count as lifted; at 210
    // the request goes out, and the result opens when the server's 1822 arrives.
    Drag(rest, rest + Vec2{150, 0});
    EXPECT_THAT(Sent(), IsEmpty());
    Drag(rest + Vec2{150, 0}, rest + Vec2{210, 0});
    EXPECT_THAT(Sent(), ElementsAre(Wire(1822), Wire(1822)));
    Push(Wire(1822));
    EXPECT_FALSE(IsShown(kBowl));
    // No 1806 came, so the dice are still those of the opening message, whose 11 is Tài.
    EXPECT_TRUE(IsShown("tx_tai_3"));

    EnterStage(kWaiting);
    EnterStage(kResult);
    EXPECT_EQ(CenterOf(kBowl), rest);
}

TEST_F(TaiXiu, ClearShowsZeroAndClosingOffersOnlyABetThatCouldBePlaced) {
    OpenScripted(kBetting);
    Tap("Button_6");
    EXPECT_EQ(TextOf("Text_4_1_0"), "0");
    // The number pad is not open yet, so these names belong to amount buttons, whose values add up
    // to 5.200.000. On the pad the same three names would type 770.
    for (const char* key : {"Button_8_3", "Button_8_3", "Button_8_7"}) Tap(key);
    EXPECT_EQ(TextOf(kTaiAmount), "5.200.000");
    Tap("tx_bg/Button_7");
    EXPECT_EQ(TextOf(kTaiAmount), "0");
    EXPECT_EQ(TextOf("Text_4_1_0"), "Đặt cược");

    // Closing makes no minimum check: the server judges the bet.
    EnterAmount(99);
    Tap(kClose);
    EXPECT_TRUE(Shows("Bạn chưa xác nhận đặt cửa Tài - 99 Xu\nBạn có muốn xác nhận đặt cửa?"));
    Tap("ButtonOk");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1802).Int(1).Double(99)));

    // Opening the window again asks the server for the round anew.
    Tap("Button_14");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1805)));
    Tap("Button_9");
    // The pad is still in place from the last entry. The keys are 2, 0 and one that adds three
    // zeros, which makes 20.000.
    for (const char* key : {"Button_8_0", "Button_8_7", "Button_8_7_0"}) Tap(key);
    Tap(kClose);
    EXPECT_TRUE(Shows("Bạn chưa xác nhận đặt cửa Xỉu - 20.000 Xu\nBạn có muốn xác nhận đặt cửa?"));
    Tap("ButtonOk");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1802).Int(0).Double(20'000)));
    EXPECT_FALSE(IsShown("ButtonOk"));
}

// In the lobby the whole million can be staked. At a table part of the gold is held back, and the
// refusal has a different text.
TEST_F(TaiXiu, ABetIsCheckedAgainstTheGoldThatIsFree) {
    OpenScripted(kBetting);
    EXPECT_EQ(Bet(0), "Bạn chưa nhập tiền cược!");
    EXPECT_EQ(Bet(99), "Số tiền cược phải >= 100!");
    EXPECT_EQ(Bet(1'000'001), "Bạn không đủ tiền đặt cược!");
    EXPECT_EQ(Bet(1'000'000), "");
    EXPECT_FALSE(IsShown("Bg_Button"));

    // Joining a table closes the window, so it has to be opened again before each further bet.
    ScriptTable(GameId::kTienLen, {0}, standin::kNoChair);
    EXPECT_FALSE(IsShown("TaiXiu"));
    OpenScripted(kBetting);
    // A watcher with 150000 Xu may stake 50000 and not one more, so 100000 stays reserved.
    EXPECT_EQ(Bet(50'001), "Bạn không đủ tiền cược");
    EXPECT_EQ(Bet(50'000), "");

    ScriptTable(GameId::kTienLen, {0}, 1);
    OpenScripted(kBetting);
    EXPECT_EQ(Bet(100), "Bạn không đủ tiền cược");
    // With 100100 Xu and the same 100000 reserved, exactly the minimum bet of 100 is free. The
    // second message changes the gold of the player on chair 0 and not mine.
    Push(Wire(1809).Int(kMyId).Double(100'100));
    Push(Wire(1809).Int(IdOf(0)).Double(4321));
    EXPECT_EQ(TextOf("Text_4_1"), "100.100");
    EXPECT_TRUE(Shows("4.321"));
    EXPECT_EQ(Bet(100), "");

    PretendTable(GameId::kXiTo);
    EXPECT_EQ(Bet(100), "Không cược trong game XÌ TỐ!");
}

TEST_F(TaiXiu, TheChatSendsALineAndKeepsTheLastThirteen) {
    OpenScripted(kWaiting);
    Tap("Button_12");
    Animate(0.2);
    // The panel has made room for the chat, which leaves the whole icon at the screen's edge in reach.
    TapAt(CenterOf("Button_14") - Vec2{25, 0});
    EXPECT_THAT(Sent(), ElementsAre(Wire(1805)));
    // An empty field sends nothing.
    Tap("PanelChat/ButtonSend");
    EXPECT_THAT(Sent(), IsEmpty());
    Type("ChatField", "Xin chào");
    Tap("PanelChat/ButtonSend");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1).Int(kMyId).Text("tester", 30).Text("Xin chào", 10)));
    EXPECT_EQ(TextOf("PanelChat/Text1"), "tester: Xin chào");
    EXPECT_EQ(TextOf("ChatField"), "");

    // The limit counts lines, not messages. After the first chat line come 13 and then 3 more, 17
    // in all; the last 13 are the numbers 4 to 13 and the three new lines.
    const std::string thirteen = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13";
    Push(Wire(1).Int(7).Text("Lan", 30).Text(thirteen, thirteen.size()));
    Push(Wire(1).Int(7).Text("Huy", 30).Text("a\nb\nc", 6));
    EXPECT_EQ(TextOf("PanelChat/Text1"), "4\n5\n6\n7\n8\n9\n10\n11\n12\n13\nHuy: a\nb\nc");
}

TEST_F(TaiXiu, TheTopAndTheHistoryShowTheirRows) {
    OpenScripted(kWaiting);
    Tap("tx_bg/Button_2");
    Wire top(1818);
    // The first row has no display name, so the part of the account name before the @ stands in
    // for it. The second row comes out as dots.
    top.Int(3).Text("lan@fb", 30).Text("", 30).Double(9000).Text("x", 30).Text("X", 30).Double(0);
    Push(top.Text("huy", 30).Text("Huy", 30).Double(1000));
    EXPECT_EQ(TextOf("Image_top/Button0/TextName"), "lan");
    EXPECT_EQ(TextOf("Image_top/Button1/TextName"), "...");
    EXPECT_EQ(TextOf("Image_top/Button2/TextGold"), "1.000 Xu");
    // Three rows came, yet the fifteenth still carries its rank.
    EXPECT_EQ(TextOf("Image_top/Button14/TextId"), "15.");
    Tap("Image_top/ButtonClose");

    Tap("Button_1_0");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1818), Wire(1820)));
    // Side 0 reads XỈU, and the sum 12 reads TÀI. The amounts are consistent: 5000 - 30000 =
    // -25000.
    Push(Wire(1820).Int(1, 119).Text("hôm qua", 50).Int(0, 12).Double(30'000).Double(5000).Double(-25'000));
    for (const auto& [label, text] : {std::pair{"TextId", "#119"},
                                      {"TextTime", "hôm qua"},
                                      {"TextId_0", "XỈU"},
                                      {"TextId_0_0", "TÀI"},
                                      {"TextGold_0_0", "30.000"},
                                      {"TextGold_0", "5.000"},
                                      {"TextGold", "-25.000"}})
        EXPECT_EQ(TextOf(std::string("Image_lichsu/Button0/") + label), text);

    // A history panel left open by one user must not be there for the next.
    CGui::Inst().LogOut();
    LogIn("other");
    OpenTaiXiu();
    EXPECT_FALSE(IsShown("Image_lichsu"));
}

TEST_F(TaiXiu, TheRoundDetailMovesOverTheLastRoundsAndTheirPages) {
    OpenScripted(kBetting);
    // Takes x from the left end of the strip, which lies 225 to the left of the window's centre.
    const auto tapStrip = [this](float x) {
        TapAt({CenterOf("tx_bg").x - 225 + x, CenterOf("PanelPhien").y});
    };
    tapStrip(20);
    // Round 102 is the oldest on the strip, so the step to the left sends nothing and the step to
    // the right asks for 103.
    Tap("ButtonLeftPhien");
    Tap("ButtonRightPhien");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1823).Int(102, 1), Wire(1823).Int(103, 1)));
    PushRoundDetail(103, 1, 1, 0);
    EXPECT_TRUE(Shows("Ván lỗi"));
    EXPECT_FALSE(IsShown("ButtonSelect1"));
    Tap("Image_lichsu_phien/ButtonClose");

    tapStrip(420);
    // Round 120 is still taking bets, so there is nothing to the right of 119. After the result
    // stage the same tap asks for 120.
    Tap("ButtonRightPhien");
    EnterStage(kResult);
    Tap("ButtonRightPhien");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1823).Int(119, 1), Wire(1823).Int(120, 1)));

    PushRoundDetail(120, 5, 5);
    // The server writes month first with a 12-hour clock; the window shows day first and 24 hours,
    // so 3:04:59 PM becomes 15:04:59.
    EXPECT_TRUE(Shows("Phiên 120 - Ngày 25/7/2016"));
    EXPECT_EQ(TextOf("Text_1_1"), "11");
    EXPECT_EQ(TextOf("Image_1/Button0/TextTime"), "15:04:59");
    EXPECT_EQ(TextOf("Image_2/Button0/TextName"), "Huy");
    EXPECT_EQ(TextOf("Image_2/Button6/TextGold"), "3.000");
    // Page 5 of 5 stays current, as no reply is pushed. Both right buttons and the third selector,
    // which is page 5 itself, send nothing. The first selector asks for 3, one step left for 4,
    // and the last button for 1.
    for (const char* button : {"ButtonRightPage", "ButtonRightPage2", "ButtonSelect3", "ButtonSelect1",
                               "ButtonLeftPage", "ButtonLeftPage2"})
        Tap(button);
    EXPECT_THAT(Sent(), ElementsAre(Wire(1823).Int(120, 3), Wire(1823).Int(120, 4), Wire(1823).Int(120, 1)));
}

TEST_F(TaiXiu, TheStatisticsChartTheRoundsAndRememberTheirView) {
    OpenScripted(kWaiting);
    // The sums are 11, 10 and 3, newest round first: one Tài and two Xỉu.
    const Wire rounds = Wire(1819).Int(3).Int(119, 6, 3, 2).Int(118, 4, 4, 2).Int(117, 1, 1, 1);
    Tap("tx_bg/Button_1");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1819)));
    Push(rounds);
    Tap("CheckBox_1_1");
    EXPECT_FALSE(IsShown("PanelTK_XucXac2"));
    Tap("PanelCheck2");
    EXPECT_TRUE(IsShown("PanelTK_XucXac2"));
    EXPECT_TRUE(Shows("Tài 11(6 + 3 + 2)"));
    // The newest sum, 11, and the oldest, 3, are 8 steps of 10.8 apart on the chart. With three
    // rounds there is no point further left.
    EXPECT_NEAR(CenterOf("PanelTK_Tong/Img_25").y - CenterOf("PanelTK_Tong/Img_23").y, 8 * 10.8, 0.1);
    EXPECT_FALSE(IsShown("PanelTK_Tong/Img_22"));

    // Switches to the other view. It must still be the chosen one after closing and opening, when
    // the rounds are pushed again.
    Tap("Button_10");
    Tap("Image_thongke/ButtonClose");
    Tap("tx_bg/Button_1");
    Push(rounds);
    EXPECT_TRUE(Shows("SOI CẦU"));
    EXPECT_EQ(TextOf("Img_0_1/Text"), "10");
    EXPECT_TRUE(IsShown("Img_0_5/Img_0"));
    EXPECT_TRUE(IsShown("BgTK_Dice/Img_98/Img_1"));
    EXPECT_EQ(TextOf("Sprite_59/Text"), "1");
    EXPECT_EQ(TextOf("Sprite_59_0_0/Text"), "2");
}

TEST_F(TaiXiu, ARoundAgainstTheStandInEndsWithItsBalance) {
    LogIn();
    OpenTaiXiu();
    Tap("Button_13_0");
    ASSERT_TRUE(PlayUntil([this] { return TextOf("Text_12") == "Đặt cửa"; }));
    // Drops the messages sent so far, because Bet() takes whatever it finds in the list for the
    // bet.
    Sent();
    EXPECT_EQ(Bet(5000), "");
    EXPECT_EQ(TextOf("Text_4_2"), "5.000");
    EXPECT_EQ(TextOf(kLobbyGold), "995.000");

    server.Advance(33);
    Settle();
    EXPECT_FALSE(IsShown("Text_15"));
    Drag(CenterOf(kBowl), CenterOf(kBowl) + Vec2{250, 0});
    // The test does not fix the dice, so it accepts either outcome. The stake has already left the
    // balance: a win brings 995.000 to 1.005.000, a loss leaves it.
    const bool won = IsShown("tx_tai_3");
    EXPECT_EQ(TextOf("Text_15"), won ? "+5.000" : "-5.000");
    EXPECT_EQ(ServersGold(), won ? "1.005.000" : "995.000");
    EXPECT_EQ(TextOf(kLobbyGold), ServersGold());

    const std::string sum = TextOf(kSum);
    // Opens the detail of the latest round, whose sum has to agree with the one under the bowl.
    Tap("FileNode_4_19");
    EXPECT_EQ(TextOf("Text_1_1"), sum);
}

TEST_F(TaiXiu, WildMessagesAndTouchesAreHarmless) {
    OpenScripted(kBetting);
    // A fixed seed repeats the same messages and taps on every run, so a failure can be
    // reproduced.
    std::mt19937 random(5);
    const auto pick = [&](const auto& items) { return items[random() % items.size()]; };
    constexpr std::array kTypes = {1,    266,  267,  268,  269,  1802, 1804, 1805, 1806,
                                   1807, 1808, 1809, 1815, 1818, 1819, 1820, 1822, 1823};
    constexpr std::array kInts = {0, 1, 3, 4, 5, -1, 52, kMyId, INT_MAX, INT_MIN};
    for (int step = 0; step < 200; ++step) {
        Wire message(pick(kTypes));
        // Up to 89 numbers that fit no message layout: counts may be negative or huge, and
        // messages may end early. There is no expectation here; the test passes by getting
        // through.
        for (auto ints = random() % 90; ints > 0; --ints) message.Int(pick(kInts));
        Push(message);
        TapAt({static_cast<float>(random() % 900), static_cast<float>(100 + random() % 450)});
    }
}

}  // namespace
