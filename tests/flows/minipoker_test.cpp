// The Mini Poker window, through taps.

#include "support/mini_game_flow.h"
#include "ui/gui.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLever = "minipoker_bg/Button_4";
constexpr const char* kStartAutomatic = "minipoker_bg/Button_5";
constexpr const char* kStopAutomatic = "Button_55";
constexpr const char* kThirdLevel = "minipoker_bg/Button_3";
// Covers a whole spin: by then the win is paid and an automatic series has sent its next request.
constexpr double kSpinSeconds = 1.8;

class MiniPoker : public MiniGameFlow {
protected:
    // Only the test speaks for the server.
    void OpenScripted() {
        for (const int type : {266, 267, 268, 269}) server.Mute(type);
        // Tests call this again to reopen the window, so it logs in just when no client is
        // connected.
        if (!server.Client()) LogIn();
        OpenMiniPoker();
        EXPECT_THAT(Sent(), ElementsAre(Wire(267).Int(1)));
    }

    void PushSpin(double goldAfterStake, double win, int hand = 4) {
        Wire spin(266);
        spin.Int(hand, 77).Int(0, 13, 26, 51, 52).Int(kMyId);
        // The gold goes out twice, after the stake and after the win: 9,000 with a win of
        // 1,999,999 shows 9.000 during the spin and 2.008.999 after it.
        Push(spin.Double(goldAfterStake).Double(goldAfterStake + win).Double(win));
    }
};

TEST_F(MiniPoker, TheColumnsStopInTurnAndThenTheWinIsPaid) {
    OpenScripted();
    Tap(kLever);
    EXPECT_THAT(Sent(), ElementsAre(Wire(266).Int(1)));
    PushSpin(9000, 1'999'999);
    EXPECT_TRUE(Shows("#77"));
    // During a spin the lever and the level buttons send nothing.
    Tap(kLever);
    Tap(kThirdLevel);
    EXPECT_TRUE(Shows("Đang quay ..."));
    EXPECT_THAT(Sent(), IsEmpty());

    Animate(0.5);
    EXPECT_TRUE(IsShown("FileNode_1_2/14"));
    EXPECT_FALSE(IsShown("Panel_Card/FileNode_1"));
    EXPECT_EQ(TextOf(kLobbyGold), "9.000");
    Animate(0.8);
    // Picture names count from 1, so the card value 51 shows picture 52 and 0 shows picture 1.
    EXPECT_TRUE(IsShown("FileNode_1_0/52"));
    EXPECT_TRUE(IsShown("FileNode_1_1/1"));
    EXPECT_EQ(TextOf("Text_44"), "Hai đôi");
    EXPECT_EQ(TextOf("Text_45"), " +1.999.999 Xu");
    EXPECT_EQ(TextOf(kLobbyGold), "2.008.999");
    EXPECT_FALSE(IsShown("imgNoHu"));
}

TEST_F(MiniPoker, OneLongFrameStillRevealsOnce) {
    OpenScripted();
    PushSpin(0, 2'000'000, 10);
    // One frame outlasts the whole spin, yet the win must be added a single time: 0 becomes
    // 2,000,000.
    CGui::Inst().OnFrame(5);
    EXPECT_EQ(TextOf("Text_44"), "Thùng phá sảnh");
    EXPECT_TRUE(IsShown("imgNoHu"));
    EXPECT_EQ(TextOf(kLobbyGold), "2.000.000");

    Push(Wire(1808).Int(kMyId).Double(7));
    Animate(3.1);
    EXPECT_EQ(TextOf(kLobbyGold), "7");
    EXPECT_FALSE(IsShown("imgNoHu"));
}

TEST_F(MiniPoker, EachLevelHasItsLabelAndItsJackpot) {
    server.options.displayRatio = 1;
    OpenScripted();
    EXPECT_EQ(TextOf("minipoker_bg/Button_3/Text"), "10K");
    Tap(kThirdLevel);
    EXPECT_THAT(Sent(), ElementsAre(Wire(267).Int(3)));
    Push(Wire(267).Int(3).Double(12'345));
    // This jackpot belongs to the level that was left, so it must not replace 12.345.
    Push(Wire(267).Int(1).Double(99));
    Animate(2);
    EXPECT_EQ(TextOf("minipoker_bg/JackPot"), "12.345");

    Tap("Button_34");
    EXPECT_TRUE(IsShown("Image_7_0"));
    EXPECT_FALSE(IsShown("minipoker_bg/JackPot"));
    Tap("Image_top_0_0/ButtonClose");
    EXPECT_TRUE(IsShown("minipoker_bg/JackPot"));
}

TEST_F(MiniPoker, AutomaticSpinsGoOnUnseenUntilTheGoldRunsOut) {
    OpenScripted();
    Tap(kStartAutomatic);
    Tap(kLever);
    Tap(kThirdLevel);
    EXPECT_THAT(Sent(), ElementsAre(Wire(266).Int(1)));

    Tap("Button_40");
    // 500 still pays for another spin; 499 below does not, and the series ends.
    PushSpin(500, 0);
    Animate(kSpinSeconds);
    EXPECT_THAT(Sent(), ElementsAre(Wire(266).Int(1)));
    PushSpin(499, 0);
    Animate(kSpinSeconds);
    // OpenScripted expects a single jackpot request in Sent(), which also proves that no further
    // spin went out.
    OpenScripted();
    EXPECT_TRUE(Shows("Bạn không đủ tiền cược"));
    EXPECT_TRUE(IsShown(kStartAutomatic));
}

TEST_F(MiniPoker, TheNextAccountInheritsNeitherSpinsNorWins) {
    OpenScripted();
    Tap(kStartAutomatic);
    PushSpin(9000, 1000);
    CGui::Inst().LogOut();
    LogIn("other");
    // The first account's spin would have ended by now; its win of 1,000 must not reach the new
    // balance.
    Animate(kSpinSeconds);
    EXPECT_EQ(TextOf(kLobbyGold), "1.000.000");
    OpenScripted();
    EXPECT_FALSE(IsShown(kStopAutomatic));
}

TEST_F(MiniPoker, AtATableTheSeatPaysAndKeepsAHundredBets) {
    ScriptTable(GameId::kTienLen, {0}, 1);
    OpenScripted();
    Tap(kLever);
    EXPECT_TRUE(Shows("Bạn không đủ tiền cược"));
    EXPECT_THAT(Sent(), IsEmpty());

    PushSpin(100'000, 500);
    Animate(kSpinSeconds);
    EXPECT_TRUE(Shows("100.500"));
    Tap(kLever);
    EXPECT_THAT(Sent(), ElementsAre(Wire(266).Int(1)));

    PretendTable(GameId::kXocDia);
    Tap(kLever);
    EXPECT_TRUE(Shows("Không quay MiniPoker khi đang chơi game XÓC ĐĨA!"));
}

TEST_F(MiniPoker, ThePagesShowWhatEachSpinPaid) {
    OpenScripted();
    Tap("Button_32");
    Wire top(268);
    top.Int(3);
    for (const double win : {-9000, 1'999'500, 1'999'501})
        top.Text("hôm qua", 50).Text("lan", 30).Text("Lan", 30).Double(500).Double(win).Int(10);
    Push(top);
    EXPECT_EQ(TextOf("Image_top/Button0/TextGold_0"), "0");
    EXPECT_EQ(TextOf("Image_top/Button1/TextName_0"), "Thùng phá sảnh");
    EXPECT_EQ(TextOf("Image_top/Button2/TextName_0"), "Nỗ quỹ thưởng");
    EXPECT_EQ(TextOf("Image_top/Button19/TextName"), "...");
    Tap("Image_top/ButtonClose");

    Tap("Button_33");
    // Sent() was not read after the first page opened, so it holds the requests of both pages.
    EXPECT_THAT(Sent(), ElementsAre(Wire(268), Wire(269)));
    Push(Wire(269).Int(1).Text("hôm qua", 50).Double(500).Double(2000).Text("51,x,7", 50));
    EXPECT_EQ(TextOf("Image_top_0/Button0/TextGold_0"), "2.500");
    EXPECT_TRUE(IsShown("Button0/FileNode_1/52"));
    // The text x is read as 0, which is picture 1. The list ends after three cards, so the fourth
    // place stays empty.
    EXPECT_TRUE(IsShown("Button0/FileNode_2/1"));
    EXPECT_FALSE(IsShown("Button0/FileNode_4"));
    EXPECT_FALSE(IsShown("Button1/FileNode_1"));
}

TEST_F(MiniPoker, SpinsAgainstTheStandInEndWithItsBalance) {
    LogIn();
    OpenMiniPoker();
    Tap(kStartAutomatic);
    ASSERT_TRUE(PlayUntil([this] { return server.Requests(266).size() == 3; }));
    Tap(kStopAutomatic);
    // Time enough for two more spins shows that stopping lets the third finish without a fourth
    // request.
    Play(2 * kSpinSeconds);
    EXPECT_EQ(server.Requests(266).size(), 3);
    EXPECT_EQ(TextOf(kLobbyGold), ServersGold());

    Tap("Button_33");
    EXPECT_TRUE(IsShown("Button2/FileNode_5"));
    EXPECT_EQ(TextOf("Button3/TextGold"), "...");
}

}  // namespace
