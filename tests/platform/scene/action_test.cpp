/*
 * Drives actions on a node frame by frame and checks their timing, their end values and what
 * happens when the tree changes under them. The fixture supplies one node on the stage and an
 * action that counts its own runs, so a test can tell from the counter whether an action was
 * reached. An action takes effect when the engine steps, not when it is handed to the node, and
 * the tests rely on that order.
 */
#include "platform/scene/action.h"

#include "support/widget_test.h"

namespace platform {
namespace {

using namespace act;

class ActionTest : public WidgetTest {
protected:
    void Frames(int count) {
        while (count-- > 0) engine.Step();
    }

    // Steps until the node is idle. The cap turns an action that never ends into a wrong count of
    // 1000 and not a hang.
    int FramesToFinish(const Action& action) {
        node.Run(action);
        int frames = 0;
        for (; node.HasActions() && frames < 1000; ++frames) engine.Step();
        return frames;
    }

    Node& node = stage.Add();
    int calls = 0;
    const Action count = Call([this] { ++calls; });
};

TEST_F(ActionTest, TakesAsLongAsItsPartsAddUpTo) {
    // A step without an argument lasts a sixtieth of a second, so 0.3 seconds take 18 frames.
    EXPECT_EQ(FramesToFinish(Delay(0.3F)), 18);
    EXPECT_EQ(FramesToFinish(Sequence(FadeOut(0), count, count)), 1);
    // Parts that run together last as long as the longest: 0.5 + 0.5 seconds make 60 frames.
    EXPECT_EQ(FramesToFinish(Sequence(Together(Delay(0.1F), Delay(0.5F)), Delay(0.5F))), 60);
    // Each round ends inside a frame, and the rest of that frame is not lost.
    EXPECT_EQ(FramesToFinish(Sequence(std::vector(40, Sequence(Delay(0.025F), count)))), 60);
    EXPECT_EQ(FramesToFinish(Sequence(std::vector<Action>())), 1);
    // Two calls from the sequence of no length and 40 from the rounds.
    EXPECT_EQ(calls, 42);
}

TEST_F(ActionTest, StartsFromWhereTheNodeIsAndEndsExactlyOnTarget) {
    // MoveBy has to measure from 100, where the first move ends, and not from where the node was
    // when Run was called. Halfway through it, x is 100 + 30 = 130.
    node.Run(Sequence(MoveTo(0, {100, 0}), MoveBy(1, {60, 0}), BackOut(MoveTo(0.37F, {0.1F, 333.3F}))));
    EXPECT_EQ(node.Position(), Vec2());
    Frames(30);
    EXPECT_NEAR(node.Position().x, 130, 0.01);
    // One long step covers the rest of the second move and all of the third, and the end must
    // match without any rounding error.
    engine.Step(5);
    EXPECT_EQ(node.Position(), Vec2(0.1F, 333.3F));
}

TEST_F(ActionTest, BackEasingsLeaveTheRangeAtOppositeEnds) {
    node.SetScale(0);
    node.SetOpacity(0);
    node.Run(Together(BackOut(Together(ScaleTo(1, 1), FadeIn(1))), BackIn(MoveTo(1, {100, 0}))));
    Frames(20);
    EXPECT_LT(node.Position().x, 0);
    Frames(20);
    EXPECT_GT(node.ScaleX(), 1.05F);
    // BackOut overshoots, which shows in the scale, but the opacity is held at its upper limit.
    EXPECT_EQ(node.Opacity(), kOpaque);
}

TEST_F(ActionTest, RotateToTakesTheShorterWay) {
    node.SetRotation(350);
    node.Run(RotateTo(1, 10));
    Frames(30);
    // From 350 to 10 is 20 degrees by way of 360, so halfway is 0. The long way round would be at
    // 180.
    EXPECT_NEAR(node.Rotation(), 0, 0.01);
}

TEST_F(ActionTest, ForeverKeepsTimeAndSurvivesARoundOfNoLength) {
    node.Run(Forever(MoveBy(0.025F, {1, 0})));
    node.Run(Forever(count));
    Frames(60);
    // One second holds 40 rounds of 0.025 seconds. A round of no length runs once a frame, or it
    // would loop without end inside the first.
    EXPECT_NEAR(node.Position().x, 40, 0.05);
    EXPECT_EQ(calls, 60);
}

TEST_F(ActionTest, ACallbackMayStopRestartOrDestroyItsNode) {
    const Action restart = Call([&] {
        node.StopActions();
        node.Run(MoveTo(0, {5, 5}));
    });
    // The restart cancels the rest of its own sequence, the action beside it and the one started
    // separately, so nothing gets counted. The move it starts waits for the next frame.
    node.Run(Together(Sequence(restart, count), count));
    node.Run(count);
    Node& doomed = stage.Add();
    doomed.Run(Sequence(Call([&] { doomed.Detach(); }), count));

    Frames(1);
    EXPECT_EQ(node.Position(), Vec2());
    Frames(1);
    EXPECT_EQ(node.Position(), Vec2(5, 5));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(stage.Children().size(), 1);
}

TEST_F(ActionTest, RunsWhileHiddenWaitsOffStageAndEndsOnDetach) {
    // Holds the node while it is off the stage, since the stage gives up its own share.
    const NodePtr root = node.Shared();
    Node& child = node.Add();
    child.Run(Forever(count));
    node.SetVisible(false);
    Frames(2);
    node.DetachKeepingActions();
    Frames(10);
    stage.Attach(root);
    Frames(1);
    // Two frames while hidden and one after coming back count. The ten off the stage don't.
    EXPECT_EQ(calls, 3);

    node.Detach();
    stage.Attach(root);
    Frames(1);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace platform
