// Lô tô, which has a rules object and no screen.

#include "core/state/global.h"
#include "games/loto/game.h"
#include "support/flow.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using Loto = Flow;

// Scripted server messages drive a lô tô table. One test follows the screen from joining to
// leaving, and the other reads the lists straight from the rules object, where whole and broken
// messages can be compared row by row.
TEST_F(Loto, TheTopBarStandsOverTheTableListUntilThePlayerLeaves) {
    LogIn();
    Tap("ButtonGame9");
    Sent();
    ScriptTable(GameId::kLoto, {0, 9, 199}, 150);
    Push(Wire(248).Int(1, IdOf(199)).Double(5));
    Push(Wire(64).Int(IdOf(9)));
    Push(Wire(58).Int(IdOf(199)));
    EXPECT_TRUE(Shows("Lô tô (7)"));
    EXPECT_TRUE(IsShown("ButtonBack"));
    EXPECT_FALSE(IsShown("Seat"));

    Tap("ButtonExit");
    EXPECT_THAT(Sent(), ElementsAre(Wire(103)));
    Push(Wire(58).Int(kMyId));
    EXPECT_TRUE(IsShown("ButtonBack") && !IsShown("TopBar"));
    EXPECT_EQ(CGlobal::Inst().Logic(), nullptr);
}

TEST_F(Loto, EachListIsReplacedByTheWholeRowsOfItsMessage) {
    ScriptTable(GameId::kLoto, {}, 0);
    const CLotoGame& game = *CGlobal::Inst().LogicAs<CLotoGame>();

    Wire top(294);
    top.Int(0).Double(0).Int(/*rows*/ 3);
    // Three rows are announced, but the second stops after its first number, so one row is kept.
    // The 7 arrives before the names yet ends up as the last field.
    Push(top.Int(1).Text("a", 256).Int(7).Double(5).Text("b", 30).Text("c", 30).Double(6).Int(/*cut*/ 2));
    EXPECT_THAT(game.top, ElementsAre(FieldsAre(1, "a", "b", "c", 5, 6, 7)));
    Push(Wire(1009).Int(1).Int(1).Text("a", 30).Double(3).Text("b", 10).Byte(5));
    EXPECT_THAT(game.buyLog, ElementsAre(FieldsAre(1, "a", 3, "b", 5)));
    Push(Wire(1010).Int(1).Text("a", 30).Double(2).Double(3).Text("b", 30));
    EXPECT_THAT(game.playLog, ElementsAre(FieldsAre("a", 2, 3, "b")));
    Push(Wire(1007).Int(1).Int(1).Byte(200).Text("a", 30).Double(5).Text("b", 20));
    EXPECT_THAT(game.shop, ElementsAre(FieldsAre(1, 200, "a", "b", 5)));
    // A count of -1 gives no rows but still clears the old one.
    Push(Wire(1007).Int(-1));
    EXPECT_THAT(game.shop, IsEmpty());
}

}  // namespace
