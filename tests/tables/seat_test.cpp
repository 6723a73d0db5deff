/*
 * Checks what a seat shows around its player: results, the pass mark, the card count and the chat
 * bubble, and what a tap on it does. The SeatTest cases call the plain table or the seat directly,
 * let frames pass where time matters, and read the nodes back by name from the seat's root. The
 * SeatTap case plays at a scripted table instead, so that the requests sent to the server can be
 * counted.
 */
#include "tables/shared/seat.h"

#include <gmock/gmock.h>

#include "core/common/level.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "tables/plain_table.h"

using platform::Label;
using platform::Node;
using platform::Rect;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SeatTest : public PlainTableTest {
protected:
    static CGrClient& Seat(int seat) { return CGui::Inst().GetClient(seat); }
    static Node& Part(int seat, const char* name) { return Seat(seat).Root().Get(name); }

    // A hidden label and one without visible text both give "", so expecting "" means that the
    // player sees nothing.
    static std::string ShownText(int seat, const char* name) {
        const Node& label = Part(seat, name);
        return label.IsShown() ? label.VisibleText().value_or("") : "";
    }

    // Bubbles are children of the GUI root and not of their seat. The first shown one is returned,
    // so a test should have one up at a time.
    static const Node* ShownBubble() {
        for (const platform::NodePtr& node : CGui::Inst().Root().Children()) {
            if (node->Name() == "ImageChat" && node->IsShown()) return node.get();
        }
        return nullptr;
    }
};

TEST_F(SeatTest, ShowsResultsWithASoundForTheLocalPlayerOnly) {
    Player(0).goldChange = 5e9;
    Player(1).goldChange = -1500;
    // Before the gain of 1 he stood exactly on the bound that GetExpByLevel(3) gives, so this one
    // point takes him past it.
    Player(2).exp = CCommon::GetExpByLevel(3) + 1;
    Player(2).expGained = 1;
    table.ShowLeftTurn(1);
    // Drops the sounds made so far, so that the check below sees those of the results alone.
    Sounds();
    for (int chair = 0; chair < 3; ++chair) table.ShowClientResult(Player(chair));

    EXPECT_THAT(Sounds(), ElementsAre("sound/Win.mp3"));
    EXPECT_EQ(ShownText(0, "MoneyChange"), "+5.000.000.000");
    EXPECT_GE(Part(0, "MoneyChange").WorldBox().x, 0);
    EXPECT_EQ(ShownText(1, "MoneyChange"), "-1.500");
    EXPECT_EQ(ShownText(2, "MoneyChange"), "");
    EXPECT_EQ(ShownText(1, "LevelUp"), "");
    EXPECT_EQ(ShownText(2, "LevelUp"), "Lên cấp");
    EXPECT_FALSE(Part(1, "TextLeft").IsShown());  // it would cover the face
}

TEST_F(SeatTest, APassDuringTheFadeOfTheLastOneStays) {
    table.ShowLeftTurn(1);
    table.ShowLeftTurn(2);
    table.HideLeftTurn();
    RunFrames(30);
    // Seat 1 passes again 30 frames after the hide. By frame 90 seat 2 is gone, so the old fade
    // has ended, and it must not have taken the new mark with it.
    table.ShowLeftTurn(1);
    RunFrames(60);
    EXPECT_TRUE(Part(1, "TextLeft").IsShown());
    EXPECT_EQ(Part(1, "TextLeft").Opacity(), platform::kOpaque);
    EXPECT_FALSE(Part(2, "TextLeft").IsShown());
}

TEST_F(SeatTest, CardCountsLieOnTheCardsOfTheOthers) {
    table.ShowCardCountAll();
    table.ShowCardCount(7, 1);
    EXPECT_EQ(ShownText(0, "NumberBg/Text1"), "");
    EXPECT_EQ(ShownText(1, "NumberBg/Text1"), "13");
    // Positions are relative to the seat, and 107 is within a unit of the 108 at which
    // GetDistributePos puts the hidden cards.
    EXPECT_EQ(Part(1, "NumberBg").Position().x, -107);
    EXPECT_EQ(Part(2, "NumberBg").Position().x, 107);

    CGlobal::Inst().Logic()->viewer = true;
    table.ShowCardCountAll();
    EXPECT_EQ(ShownText(0, "NumberBg/Text1"), "13");
}

TEST_F(SeatTest, ABubbleLastsThreeSecondsFromItsLatestText) {
    Seat(1).ShowBubbleChat("Nhanh lên");
    RunFrames(120);
    Seat(1).ShowBubbleChat("Hay quá");
    // This is 295 frames after the first text but 175 after the second. Three seconds are 180
    // frames, so the bubble is still up here and gone ten frames later.
    RunFrames(175);
    ASSERT_NE(ShownBubble(), nullptr);
    EXPECT_EQ(ShownBubble()->Get<Label>("Text1").Text(), "Hay quá");
    RunFrames(10);
    EXPECT_EQ(ShownBubble(), nullptr);
}

TEST_F(SeatTest, BubblesStayOnScreenAndOffTheirAvatar) {
    const Rect screen = Rect::Of(platform::kDesignSize);
    for (int seat = 0; seat < 4; ++seat) {
        for (const std::string& text : {std::string(), std::string("Chào cả bàn"), std::string(400, 'W')}) {
            Seat(seat).ShowBubbleChat(text);
            const Rect box = ShownBubble()->WorldBox();
            EXPECT_TRUE(screen.Contains({box.x, box.y}) && screen.Contains({box.Right(), box.Top()})) << seat;
            EXPECT_TRUE(box.Intersection(Part(seat, "ButtonAvatar").WorldBox()).IsEmpty()) << seat;
        }
        // Takes this seat's bubble away, or ShownBubble could find it again when the next seat is
        // measured.
        Seat(seat).Reset();
    }
}

TEST_F(SeatTest, EveryMarkAndActionHasItsPicture) {
    for (std::size_t mark = 0; mark < kSeatMarkCount; ++mark) {
        EXPECT_GT(platform::Sprite(LookOf(static_cast<SeatMark>(mark)).image).Width(), 0) << mark;
    }
    for (std::size_t action = 0; action < kSeatActionCount; ++action) {
        EXPECT_GT(platform::Sprite(ImageOf(static_cast<SeatAction>(action))).Width(), 0) << action;
    }
}

// A tap on a seat at a table that the server scripts.
class SeatTap : public Flow {
protected:
    void TapSeat(int seat) { TapAt(CGui::Inst().GetClient(seat).Root().ToWorld({})); }
};

TEST_F(SeatTap, DoesNothingInTournamentMode) {
    ScriptTable(GameId::kTienLen, {1}, 0);
    for (const bool tournament : {true, false}) {
        CGlobal::Inst().tournamentMode = tournament;
        Services().TakeSounds();
        TapSeat(1);
        EXPECT_EQ(IsShown("ButtonKetBan"), !tournament);
        TapAt({100, 100});  // off the menu, which closes it
        Settle();
        // Seat 2 is not among the scripted chairs, 1 and 0. Outside tournament mode a tap there
        // sends one request.
        TapSeat(2);
        EXPECT_EQ(Sent().size(), tournament ? 0U : 1U);
        if (tournament) {
            EXPECT_THAT(Services().TakeSounds(), IsEmpty());
        }
    }
}

}  // namespace
