/*
 * Tests the scene tree: coordinates, child order, lookup, cloning, redraw requests and the life of
 * a node beyond its engine. Most tests build a small named tree on the fixture's stage and compare
 * names, addresses or points. Parents own their children through shared pointers, so a test that
 * takes a node out of the tree and uses it again first keeps a pointer of its own. The last two
 * tests make their own engines, because they are about one ending or quitting.
 */
#include "platform/scene/node.h"

#include <thread>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/services/services.h"
#include "support/widget_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using NodeTest = WidgetTest;

template <typename T = Node>
T& AddNamed(Node& parent, std::string name) {
    T& child = parent.Add<T>();
    child.SetName(std::move(name));
    return child;
}

std::string ChildNames(const Node& parent) {
    std::string names;
    for (const NodePtr& child : parent.Children()) names += child->Name();
    return names;
}

// Compares by distance, since rotation and scale leave small rounding errors.
MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vec2(x, y)).Length() < 1e-3F;
}

TEST_F(NodeTest, ConvertsPointsThroughAnchorScaleAndClockwiseRotation) {
    Node& parent = stage.Add();
    parent.SetSize({100, 40});
    parent.SetAnchor({0.5F, 0.5F});
    parent.SetPosition(300, 200);
    parent.SetScale(2);
    parent.SetRotation(90);
    Node& child = parent.Add();
    child.SetPosition(100, 20);  // the middle of the right edge, which now points down

    // The child sits (50, 0) from the parent's anchor. Scaled by 2 that is (100, 0), and a
    // clockwise quarter turn makes it (0, -100), which added to (300, 200) gives (300, 100).
    EXPECT_THAT(child.ToWorld({0, 0}), IsAt(300, 100));
    EXPECT_THAT(child.ToWorld({0, 10}), IsAt(320, 100));
    EXPECT_THAT(child.ToLocal({320, 100}).value(), IsAt(0, 10));
    // The size of 100 by 40 doubles to 200 by 80, and the quarter turn swaps the sides around the
    // middle (300, 200).
    const Rect box = parent.BoundingBox();
    EXPECT_THAT(Vec2(box.x, box.y), IsAt(260, 100));
    EXPECT_THAT(Vec2(box.width, box.height), IsAt(80, 200));

    parent.SetScale(0);
    // A scale of zero puts all points on one, so there is no way back and the result is empty.
    EXPECT_FALSE(child.ToLocal({300, 200}));
}

TEST_F(NodeTest, OrdersChildrenByZThenArrivalAndKeepsZWhenReattached) {
    Node& a = AddNamed(stage, "a");
    const NodePtr b = AddNamed(stage, "b").Shared();
    Node& c = AddNamed(stage, "c");
    b->SetZOrder(-1);
    a.SetZOrder(5);
    c.SetZOrder(5);
    EXPECT_EQ(ChildNames(stage), "bac");

    b->Detach();
    AddNamed(stage, "d");
    stage.Attach(b);
    // b returns in front because it kept its -1, though it is now the latest arrival. d has the
    // default order and comes before the two at 5.
    EXPECT_EQ(ChildNames(stage), "bdac");

    b->Attach(a.Shared());  // its old parent was its only owner
    a.Attach(b);            // refused: b would be below itself
    // Attaching a to b also took it out of the stage's own children, without a Detach.
    EXPECT_EQ(ChildNames(stage), "bdc");
    EXPECT_EQ(a.Parent(), b.get());
}

TEST_F(NodeTest, LookupPrefersTheNearestAndFollowsPaths) {
    Node& deep = AddNamed(AddNamed(AddNamed(stage, "Row"), "Cell"), "Text");
    Node& near = AddNamed<Label>(AddNamed(stage, "Title"), "Text");

    // Depth decides, not arrival: this one is two levels down, while the other was added first but
    // lies three down.
    EXPECT_EQ(stage.Find("Text"), &near);
    // A path may skip levels, as it does here with "Cell".
    EXPECT_EQ(stage.Find("Row/Text"), &deep);
    EXPECT_EQ(stage.Find<Sprite>("Text"), nullptr);
    EXPECT_EQ(stage.Find("Title/Cell"), nullptr);
}

TEST_F(NodeTest, AMissingRequiredNodeIsReportedAndStoodInFor) {
    Node& screen = AddNamed(stage, "Lobby");
    Label& standIn = screen.Get<Label>("Gold");
    standIn.SetVisible(true);

    EXPECT_FALSE(standIn.IsShown());
    EXPECT_EQ(&screen.Get<Label>("Gold"), &standIn);
    EXPECT_THAT(engine.GetServices().files.Missing(), ElementsAre("Lobby/Gold"));
}

TEST_F(NodeTest, ACloneIsDeepIndependentAndIdle) {
    Node& row = stage.Add();
    Label& text = AddNamed<Label>(row, "Text");
    text.SetText("một");
    text.Run(act::FadeOut(1));

    const NodePtr copy = row.Clone();
    // Changed after the copy was made, so a text shared between the two would show up below.
    text.SetText("hai");

    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->Get<Label>("Text").Text(), "một");
    EXPECT_EQ(copy->Get("Text").Parent(), copy.get());
    EXPECT_FALSE(copy->Get("Text").HasActions());
}

TEST_F(NodeTest, OnlyARealChangeToAShownNodeAsksForAFrame) {
    Node& parent = stage.Add();
    Label& label = parent.Add<Label>("1", 20);
    // Clears the mark first, so the answer depends on this change alone.
    const auto dirties = [&](auto change) {
        stage.MarkDrawn();
        change();
        return stage.IsDirty();
    };

    EXPECT_TRUE(dirties([&] { label.SetText("2"); }));
    // Setting a value that is already there counts as no change.
    EXPECT_FALSE(dirties([&] { label.SetText("2"), label.SetPosition(label.Position()); }));
    EXPECT_FALSE(dirties([&] { label.Run(act::Delay(1)), engine.Step(); }));
    EXPECT_TRUE(dirties([&] { parent.SetVisible(false); }));
    // The label does fade here, but under a hidden parent there is nothing new to see.
    EXPECT_FALSE(dirties([&] { label.Run(act::FadeOut(1)), engine.Step(); }));
    EXPECT_TRUE(dirties([&] { parent.SetVisible(true); }));
    EXPECT_TRUE(dirties([&] { parent.Detach(); }));
}

TEST(EngineTest, ANodeOutlivesItsEngineAndWorksInTheNext) {
    const TempFolder home;
    const NodePtr node = std::make_shared<Node>();
    // The engine ends with each round while the node lives on, so the second round attaches a node
    // whose first stage is gone.
    for (const float x : {10.0F, 20.0F}) {
        Engine engine({.headless = true, .writablePath = home.Path()});
        engine.GetStage().Attach(node);
        node->Run(act::Forever(act::MoveTo(0, {x, 0})));
        engine.Step();
        EXPECT_EQ(node->Position().x, x);
    }
    EXPECT_FALSE(node->IsOnStage());
}

TEST(EngineTest, RunsUntilATaskFromAnotherThreadQuits) {
    const TempFolder home;
    Engine engine({.headless = true, .writablePath = home.Path()});
    // Declared after the engine, so it is destroyed, and thereby joined, before the engine it
    // posts to.
    std::jthread other;
    int frames = 0;
    engine.SetFrameHandler([&](float) {
        engine.SetFrameHandler(nullptr);
        ++frames;
        // The other thread only posts. Quit itself runs as a task of the engine's loop.
        other = std::jthread([&] { engine.Post([&] { engine.Quit(); }); });
    });
    engine.Run();
    EXPECT_EQ(frames, 1);
}

}  // namespace
}  // namespace platform
