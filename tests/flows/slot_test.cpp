// The slot machine: a visit against the stand-in, and scripted spins for the rest.

#include "core/state/lobby.h"
#include "platform/scene/node.h"
#include "support/mini_game_flow.h"
#include "ui/gui.h"

namespace {

using platform::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Counted from the answer: by then the reels have stopped and the win is in the gold.
constexpr double kUntilStop = 2.2;
// Also covers the time for which the result is held, after which the buttons work again.
constexpr double kWholeResult = 4.7;

// A scripted answer to a spin. The defaults describe a paid spin that wins nothing, so a test
// names only what matters to it.
struct Spin {
    std::vector<double> wins = {0};  // one for each result
    // The default equals the gold after a login, before the stake is taken.
    double balance = 1'000'000;
    bool isFree = false;
    int freeSpins = 0;
    // These amounts are part of the first win, not an addition to it. A win of 12,000 with 6,000
    // in chests pays 6,000 when the reels stop and the rest through the chests.
    std::vector<double> chests;
    // Counted from 0, so 19 lights line_20. An index outside the twenty lines, such as 77, must be
    // ignored.
    std::vector<int> lines;
    // 1 is the jackpot, which shows its own effect in place of the one for a big win.
    int kind = 0;
};

// Several wins make one message with the paid spin first and its free spins after it. Reels, lines
// and kind are repeated for each result, while balance, free spins and chests follow once at the
// end.
Wire Answer(const Spin& spin) {
    Wire message(272);
    message.Int(std::ssize(spin.wins));
    for (const double win : spin.wins) {
        // The symbols come in threes, one reel after another. The first three differ from the rest
        // so that a test can find them: 4, 5 and 6 land in FileNode_3, FileNode_2 and FileNode_1.
        message.Int(15).Int(4, 5, 6, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2).Int(std::ssize(spin.lines));
        for (const int line : spin.lines) message.Int(line);
        message.Int(spin.kind).Double(win);
    }
    message.Double(spin.balance).Double(0).Int(spin.isFree, spin.freeSpins, /*multiplier*/ 1);
    message.Int(std::ssize(spin.chests));
    for (const double value : spin.chests) message.Double(value);
    return message;
}

// Appends one flag for each of the twenty lines, 1 for the even ones, so ten lines are in play. It
// returns the same message so that the call can be nested in Push() or a matcher.
Wire& EvenLines(Wire& message) {
    for (int line = 1; line <= 20; ++line) message.Int(line % 2 == 0);
    return message;
}

class Slot : public MiniGameFlow {
protected:
    void Enter(int room) {
        LogIn();
        Tap("ButtonSlot");
        // Drops what opening the room list sent, so that the first message a test sees is the
        // entry into the room.
        Sent();
        Tap(fmt::format("ScrollView2/ButtonGame{}", room));
    }

    void EnterScripted(int room) {
        // Both types are muted before the room opens, so spins and gambles get no answer but the
        // pushed ones. The entry itself is still answered.
        server.Mute(271);
        server.Mute(272);
        Enter(room);
        Sent();
    }

    std::string Gold() { return TextOf("Text_1"); }
    void OpenChest(int number) { Tap(fmt::format("Img_{}/Btn_0", number)); }
};

TEST_F(Slot, AutoSpinGoesThroughFreeSpinsAndChestsAndTheGoldAgreesWithTheServers) {
    Enter(1);
    // Room 1 bets 100 a line, so a spin on all twenty lines costs 2,000. Many sums below rest on
    // this.
    EXPECT_THAT(Sent(), ElementsAre(Wire(275).Double(100)));
    Tap("Button_7");
    ASSERT_TRUE(PlayUntil([&] { return IsShown("Text_1_1_0"); }));
    ASSERT_TRUE(PlayUntil([&] { return server.Requests(272).size() == 5; }));  // the first with chests
    Tap("Button_7_0");
    ASSERT_TRUE(PlayUntil([&] { return IsShown("Panel_DaoVang") && !IsShown("Popups"); }));
    // The round can end before all twelve chests are open. Text_4_1 then appears and the loop
    // stops.
    for (int chest = 0; chest < 12 && !IsShown("Text_4_1"); ++chest) OpenChest(chest);
    Animate(2.1);
    EXPECT_EQ(Gold(), ServersGold());

    const std::string beforeGamble = Gold();
    Tap("Button_9");
    Tap("Button_22");
    if (IsEnabled("Button_25")) Tap("Button_25");
    Animate(2.1);
    EXPECT_NE(Gold(), beforeGamble);
    EXPECT_FALSE(IsEnabled("Button_9"));

    Tap("Layer/Button_1");
    EXPECT_TRUE(IsShown("ScrollView2"));
    EXPECT_EQ(TextOf("TextXu"), ServersGold());
}

TEST_F(Slot, TheStakeIsThatOfTheLinesThatWereSent) {
    EnterScripted(2);
    for (const char* button : {"Button_6", "Button_66_0", "BtnClose", "Button_66_2", "BtnClose"}) Tap(button);
    // Ten lines at 1,000 each in room 2.
    EXPECT_EQ(TextOf("Text_1_2"), "10.000");
    Driver().Sounds();
    Tap("Button_10");
    EXPECT_THAT(Driver().Sounds(), ElementsAre("sound/click.mp3", "sound/Slot_Spin_Button.wav"));
    Wire request(272);
    EXPECT_THAT(Sent(), ElementsAre(EvenLines(request.Int(2))));

    // The choice of lines changes while the spin is on its way. The stake must stay at the 10,000
    // that was sent: 1,000,000 becomes 990,000 and not 980,000.
    Tap("Button_6");  // turns every line on
    Tap("BtnClose");
    Push(Answer({.wins = {100'000}, .lines = {19, 77, 0}}));
    EXPECT_EQ(Gold(), "990.000");
    EXPECT_FALSE(IsEnabled("Button_10") || IsEnabled("Layer/Button_1"));
    Animate(kUntilStop);
    EXPECT_EQ(Gold(), "1.090.000");
    EXPECT_TRUE(IsShown("FileNode_3/Item_4") && IsShown("FileNode_2/Item_5") && IsShown("FileNode_1/Item_6"));
    EXPECT_TRUE(IsShown("line_20"));
    EXPECT_FALSE(IsShown("Sprite_thanglon"));  // exactly 100 line bets
    Animate(3.1);
    EXPECT_TRUE(IsShown("line_1") && !IsShown("line_20") && IsEnabled("Button_10"));

    // 500 line bets would count as a big win, so this also checks that the jackpot effect takes
    // precedence.
    Push(Answer({.wins = {500'000}, .kind = 1}));
    Animate(kUntilStop);
    EXPECT_TRUE(IsShown("Sprite_daphu") && IsShown("WinEffect3") && !IsShown("Sprite_thanglon"));
}

TEST_F(Slot, TheTrialRoomMovesNoMoney) {
    EnterScripted(0);
    // The trial room keeps its own jackpot of 50,000,000 and must not take over these figures.
    Push(Wire(270).Int(3).Double(1).Double(2).Double(3));
    Push(Answer({.wins = {9000}, .balance = 5, .chests = {4000}}));
    Animate(kUntilStop + 3);
    // The buttons are back once the result has been held, but the open chests keep them out of reach.
    EXPECT_TRUE(IsEnabled("Button_10"));
    Tap("Button_10");
    EXPECT_THAT(Sent(), IsEmpty());
    OpenChest(0);
    Animate(2.1);
    // Neither the server's balance of 5 nor the win reaches the gold.
    EXPECT_EQ(Gold(), "1.000.000");
    EXPECT_EQ(TextOf("JackPot"), "50.000.000");
    EXPECT_TRUE(IsEnabled("Button_10") && !IsEnabled("Button_9") && !IsEnabled("Button_7"));
}

TEST_F(Slot, TheChestsPayTheirTotalOnceWhenTimeRunsOut) {
    EnterScripted(1);
    Push(Answer({.wins = {12'000}, .chests = {2000, 0, 3000, 1000}}));
    Animate(kUntilStop + 2);
    // 1,000,000 less the stake of 2,000 plus 12,000 less the 6,000 still lying in the chests.
    EXPECT_EQ(Gold(), "1.004.000");
    // The amounts follow the order of opening, not the chest's number: chest 4 gives 2,000, and
    // chest 5 gets the 0, which is a key that raises the multiplier and pays nothing.
    OpenChest(4);
    OpenChest(5);
    EXPECT_TRUE(Shows("Lượt mở rương còn lại: 9") && Shows("Hệ số nhân: X2") && IsShown("Img_5/Key"));
    EXPECT_EQ(Gold(), "1.006.000");

    CGui::Inst().OnFrame(15);  // lands exactly on the end
    EXPECT_TRUE(Shows("Chúc mừng bạn đã nhận được: 6.000 Xu") && Shows("Thời gian còn lại: 0s"));
    // Time is up, so this chest must not open and must not add to the total.
    OpenChest(6);
    Animate(2.1);
    // 1,004,000 plus 6,000. The 2,000 already shown for chest 4 is part of that total and must not
    // be paid twice.
    EXPECT_EQ(Gold(), "1.010.000");
    EXPECT_FALSE(IsShown("Panel_DaoVang"));
}

TEST_F(Slot, TheNextSpinWaitsForTheFreeSpinsBehindTheChests) {
    EnterScripted(1);
    Tap("Button_7");
    Sent();
    Push(Answer({.wins = {50, 7, 300}, .freeSpins = 2, .chests = {50}}));
    Animate(kUntilStop + 2);
    EXPECT_EQ(TextOf("Text_1_1_0"), "Quay Miễn Phí x2");
    OpenChest(0);
    Animate(2.1);
    EXPECT_EQ(TextOf("Text_1_1_0"), "Quay Miễn Phí x1");
    EXPECT_FALSE(IsShown("Panel_DaoVang") || IsEnabled("Button_10"));
    EXPECT_THAT(Sent(), IsEmpty());
    Animate(8);
    // 1,000,000 less 2,000 plus 50, 7 and 300. Auto spin may send its next request only after the
    // last free spin has been shown.
    EXPECT_EQ(Gold(), "998.357");
    EXPECT_THAT(Sent(), SizeIs(1));
}

TEST_F(Slot, OnlyFreeSpinsNeedNoGold) {
    // Set before the login, which is where the client gets its gold from.
    server.options.startingGold = 10;
    EnterScripted(1);
    Wire entry(275);
    // The entry answer brings one free spin along with the lines it was won on. These lines are
    // fixed, so the button that changes them is disabled and the stake reads 0.
    Push(EvenLines(entry.Int(3).Double(1).Double(2).Double(3).Int(/*free spins*/ 1, /*flags*/ 20)));
    EXPECT_TRUE(Shows("Quay Miễn Phí x1"));
    EXPECT_EQ(TextOf("Text_1_0_0") + "/" + TextOf("Text_1_2"), "10/0");
    EXPECT_FALSE(IsEnabled("Button_6"));

    Tap("Button_7");
    EXPECT_THAT(Sent(), SizeIs(1));
    Push(Answer({.balance = 10, .isFree = true}));
    Animate(kWholeResult);
    EXPECT_EQ(Gold(), "10");
    // The free spin is used up, and 10 gold does not cover a stake. The client says so itself and
    // sends nothing.
    Tap("Button_10");
    EXPECT_TRUE(Shows("Số dư hiện tại của bạn không đủ để quay!\nHãy nạp thêm Xu để tiếp tục quay!"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Slot, ANewLoginGetsNothingOfTheOldSpin) {
    EnterScripted(1);
    Tap("Button_7");
    Push(Answer({.wins = {9000}, .chests = {4000}}));
    // The reels are still turning when the connection goes, with a win, chests and auto spin all
    // outstanding.
    Animate(.3);
    server.DropConnections();
    Tap("ButtonOk");
    Sent();
    Animate(kWholeResult);
    // The new login brings the balance, so paying the old win on top would count it twice.
    EXPECT_EQ(CLobby::Inst().me.gold, 1'000'000);
    EXPECT_THAT(Sent(), IsEmpty());

    Tap("ButtonSlot");
    Tap("ScrollView2/ButtonGame3");
    EXPECT_TRUE(IsEnabled("Button_10") && IsEnabled("Layer/Button_1") && IsShown("Button_7"));
}

TEST_F(Slot, AWinAfterALostConnectionLeavesTheRetryPopupUp) {
    EnterScripted(1);
    Push(Answer({.wins = {500'000}, .kind = 1}));
    server.DropConnections();
    Settle();
    // The jackpot effect plays out, but it must not push aside the only way back into the game.
    Animate(kUntilStop);
    EXPECT_TRUE(IsShown("Sprite_daphu"));
    ASSERT_TRUE(Shows("Lỗi mạng.\nKiểm tra và thử lại"));
    Tap("ButtonOk");
    EXPECT_EQ(TextOf(kLobbyGold), ServersGold());
}

TEST_F(Slot, AMiniGamesBalanceAlreadyHoldsTheWinsThatAreStillToBeShown) {
    EnterScripted(1);
    const Wire slotSpin = Answer({.wins = {9000}, .chests = {4000}});
    Wire pokerSpin(266);
    pokerSpin.Int(4, 77).Int(0, 1, 2, 3, 4).Int(kMyId).Double(1'006'500).Double(1'007'000).Double(500);

    // Either message says 1,007,000, which is 1,000,000 less 2,000 plus 9,000. The reels and the
    // chest must therefore add nothing more once they have been shown.
    for (const Wire& balance : {Wire(1808).Int(kMyId).Double(1'007'000), pokerSpin}) {
        Push(slotSpin);
        Push(balance);
        Animate(kUntilStop + 2);
        OpenChest(0);
        EXPECT_EQ(Gold(), "1.007.000");
    }

    // The other way round, Mini Poker's late balance must not give the slot's stake back.
    Push(pokerSpin);
    // 1,007,000 less the stake of 2,000 plus 300.
    Push(Answer({.wins = {300}, .balance = 1'007'000}));
    Animate(kUntilStop);
    EXPECT_EQ(Gold(), "1.005.300");
}

TEST_F(Slot, MiniPokerSpinsOverTheReelsAndTheGoldAgreesWithTheServers) {
    Enter(1);
    Tap("Button_7");
    OpenMiniPoker();
    Tap("minipoker_bg/Button_5");
    ASSERT_TRUE(PlayUntil([&] { return IsShown("Text_1_1_0"); }));  // free spins are playing
    Tap("Button_55");
    Tap("Button_40");
    Play(kWholeResult);
    Tap("Button_7_0");
    ASSERT_TRUE(PlayUntil([&] { return IsEnabled("Button_10"); }));
    EXPECT_EQ(Gold(), ServersGold());
}

TEST_F(Slot, AnAnswerThatComesAfterLeavingIsPaidAtOnce) {
    EnterScripted(1);
    Tap("Button_10");
    Tap("Layer/Button_1");
    Push(Answer({.wins = {5000, 500}}));
    // 1,000,000 less 2,000 plus both wins, with no reels left to wait for.
    EXPECT_EQ(TextOf("TextXu"), "1.003.500");
}

TEST_F(Slot, AScreenChangeThatTheServerForcesStillPaysTheWinsToCome) {
    EnterScripted(1);
    Tap("Button_7");
    const std::size_t spins = server.Requests(272).size();
    Push(Answer({.wins = {50'000, 20'000}, .freeSpins = 1}));
    Animate(.3);
    ScriptTable(GameId::kTienLen, {1}, 0);
    Driver().Sounds();
    Animate(kUntilStop);
    // The stake and the first win are settled, while the 20,000 of the free spin is still to come.
    EXPECT_EQ(CLobby::Inst().me.gold, 1'048'000);
    // Only the reels that start behind the table are heard, and the big win's fanfare with its effect.
    EXPECT_THAT(Driver().Sounds(), ElementsAre("sound/Slot_Spin_Loop.wav", "sound/Slot_Spin_Loop.wav",
                                               "sound/Slot_Spin_Loop.wav", "sound/Slot_Big_Win.mp3"));

    // Coming back before the free spin has stopped pays it at once.
    CGui::Inst().ShowSlotGame(1);
    EXPECT_EQ(Gold(), "1.068.000");
    Animate(2 * kWholeResult);
    // The free spin was paid on return, so letting more time pass must not pay it again.
    EXPECT_EQ(Gold(), "1.068.000");
    EXPECT_TRUE(IsEnabled("Button_10") && IsShown("Button_7"));
    // Auto spin was on when the table took over. It must not go on spending after that.
    EXPECT_EQ(server.Requests(272).size(), spins);
}

TEST_F(Slot, AJackpotBehindAnotherScreenStillShowsItsEffect) {
    EnterScripted(1);
    Push(Answer({.wins = {500'000}, .kind = 1}));
    Animate(.3);
    ScriptTable(GameId::kTienLen, {1}, 0);
    Driver().Sounds();
    Animate(kUntilStop);
    EXPECT_TRUE(IsShown("WinEffect3"));
    EXPECT_THAT(Driver().Sounds(), Contains("sound/Slot_Mega_Win.mp3"));
}

TEST_F(Slot, OnlyTheLastOfTheThreeJackpotsShows) {
    EnterScripted(0);
    std::vector<std::pair<Vec2, bool>> numbers;
    for (const auto& number : CGui::Inst().Root().Get("Panel_Text").Children())
        numbers.emplace_back(number->Position(), number->IsVisible());
    EXPECT_THAT(numbers, ElementsAre(std::pair(Vec2{-268, 285}, false), std::pair(Vec2{12, 285}, false),
                                     std::pair(Vec2{252, 287}, true),
                                     /*the big win*/ std::pair(Vec2{0, -170}, false)));
}

TEST_F(Slot, TheGambleEndsWithTheThirdDoubling) {
    EnterScripted(2);
    Push(Answer({.wins = {10'000}}));
    Animate(kWholeResult);
    Tap("Button_9");
    EXPECT_EQ(TextOf("Button_27/Text_2_0"), "19.500");
    Tap("Button_22_0");
    // The last number says which doubling this was. It is the server's count that ends the gamble
    // at 3, even though this test pushes just two answers.
    Push(Wire(271).Int(2, 1, 1).Double(20'000).Double(7));
    EXPECT_EQ(CenterOf("Sprite_728").x, 945);
    EXPECT_EQ(Gold(), "7");
    Tap("Button_28");
    Tap("Button_22");
    // Button_22_0 sends choice 2 and Button_22 choice 1. The second request stakes the 20,000 won
    // by the first, not the original 10,000.
    EXPECT_THAT(Sent(), ElementsAre(Wire(271).Int(2).Double(10'000), Wire(271).Int(1).Double(20'000)));

    Push(Wire(271).Int(1, 1, 3).Double(40'000).Double(8));
    EXPECT_FALSE(IsEnabled("Button_25") || IsEnabled("Button_28"));
    Animate(2.1);
    EXPECT_FALSE(IsShown("Panel_x2") || IsEnabled("Button_9"));
}

TEST_F(Slot, TheGamblesBalanceReachesTaiXiu) {
    EnterScripted(1);
    OpenTaiXiu();
    Push(Wire(271).Int(-1, 0, 0).Double(0).Double(4321));
    EXPECT_EQ(TextOf("tx_bg/Text_4_1"), "4.321");
    Push(Wire(1802).Int(7, 1, 1, 0).Double(100).Double(100).Double(0));  // redraws the window from the round
    EXPECT_EQ(TextOf("tx_bg/Text_4_1"), "4.321");
}

TEST_F(Slot, TheListsShowTheirRowsAndDotsForTheRest) {
    Enter(1);
    Tap("Button_2");
    Wire top(273);
    top.Int(25);
    // The name is left empty, so the part of the address before the @ is shown. Even rows are big
    // wins and odd rows jackpots, and of the 25 rows the twentieth, Button19, is checked as well.
    for (int row = 0; row < 25; ++row)
        top.Text("9:00", 50).Text("an@x", 30).Text("", 30).Double(row).Int(row % 2);
    Push(top);
    EXPECT_EQ(TextOf("Button0/TextName") + TextOf("Button0/TextGold"), "anTHẮNG LỚN - 0");
    EXPECT_EQ(TextOf("Button19/TextGold"), "ĐẬP HŨ - 19");

    Tap("BtnClose");
    Tap("Button_3");
    // The row shows 15.000, the sum of 20,000 and -5,000. With just one row sent, the next one is
    // filled with dots.
    Push(Wire(274).Int(1).Text("9:00", 50).Double(1000).Double(20'000).Double(-5000));
    EXPECT_THAT(Driver().Texts(), testing::IsSupersetOf({"Thóc bạc", "15.000", "THUA"}));
    EXPECT_EQ(TextOf("Button1/TextTime"), "...");
}

}  // namespace
