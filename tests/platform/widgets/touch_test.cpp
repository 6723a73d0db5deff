/*
 * Sends taps, drags and wheel turns through a widget tree and checks which widget hears them.
 * Probes append their phases to a shared log, which Heard() returns and empties, while Hit()
 * clears it, taps once and keeps just the name of the first listener. The coordinates have y
 * pointing up, so row 0 of the list lies at 50 to 100 and row 1 at 0 to 50. The scrolling tests
 * build on that layout.
 */
#include <utility>

#include <fmt/core.h>

#include "platform/widgets/check_box.h"
#include "platform/widgets/list_view.h"
#include "platform/widgets/panel.h"
#include "support/widget_test.h"

namespace platform {
namespace {

class TouchTest : public WidgetTest {
protected:
    // A widget that writes what it hears into the log, as "name began".
    Panel& AddProbe(Node& parent, const std::string& name, Rect box) {
        auto& probe = parent.Add<Panel>(Size{box.width, box.height});
        probe.SetPosition(box.x, box.y);
        // The name is captured by value, because the handler outlives the argument, which may be a
        // temporary string as in AddList().
        probe.SetTouchHandler([this, name](const Touch& touch) {
            constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
            log +=
                fmt::format("{}{} {}", log.empty() ? "" : ", ", name, kPhases[static_cast<int>(touch.phase)]);
        });
        return probe;
    }

    // Five rows, "0" to "4", 50 points high, of which a view at the origin shows two.
    ListView& AddList() {
        // The rows add up to 250 points and the view shows 100, so the list can scroll by 150 at
        // most.
        auto& list = stage.Add<ListView>(Size{200, 100});
        for (int row = 0; row < 5; ++row) AddProbe(list, std::to_string(row), {0, 0, 200, 50});
        list.StackRows();
        return list;
    }

    std::string Heard() { return std::exchange(log, {}); }

    // The name of the probe that a tap reaches.
    std::string Hit(Vec2 point) {
        // Whatever earlier drags left in the log must go first, or its first name would be taken
        // for the result of this tap.
        log.clear();
        Tap(point);
        const std::string heard = Heard();
        return heard.substr(0, heard.find(' '));
    }

    std::string log;
};

TEST_F(TouchTest, GoesThroughRotationAndScale) {
    Node& arm = stage.Add();
    arm.SetPosition(500, 300);
    arm.SetRotation(90);
    arm.SetScale(2);
    AddProbe(arm, "bar", {0, 0, 100, 10});

    // Relative to the arm the point is (10, -190). Undoing the quarter turn clockwise and the
    // scale of 2 gives (95, 5), inside the 100 by 10 bar.
    EXPECT_EQ(Hit({510, 110}), "bar");
    // This point would hit the bar if the rotation were ignored.
    EXPECT_EQ(Hit({550, 305}), "");
    // A scale of zero cannot be undone, so no point may count as a hit, not even the arm's own
    // position.
    arm.SetScale(0);
    EXPECT_EQ(Hit({500, 300}), "");
}

TEST_F(TouchTest, StopsAtTheEdgeOfAClip) {
    auto& frame = stage.Add<Panel>(Size{100, 100});
    AddProbe(frame, "wide", {0, 0, 300, 100});
    EXPECT_EQ(Hit({200, 50}), "wide");

    frame.SetClipping(true);
    EXPECT_EQ(Hit({200, 50}), "");
    EXPECT_EQ(Hit({50, 50}), "wide");
}

TEST_F(TouchTest, GoesToTheTopmostWidgetThatIsShownAndEnabled) {
    const Rect box{0, 0, 100, 100};
    AddProbe(stage, "floor", box);
    Panel& parent = AddProbe(stage, "parent", box);
    Panel& child = AddProbe(parent, "child", box);
    EXPECT_EQ(Hit({50, 50}), "child");

    // Disabling the parent takes its child out too, and the touch falls through to the sibling
    // beneath.
    parent.SetEnabled(false);
    EXPECT_EQ(Hit({50, 50}), "floor");
    parent.SetEnabled(true);
    // A negative order puts the child beneath its own parent.
    child.SetZOrder(-1);
    EXPECT_EQ(Hit({50, 50}), "parent");
    // Unlike SetEnabled, this concerns the parent alone, so its child can still be reached.
    parent.SetTouchable(false);
    child.SetBright(false);
    EXPECT_EQ(Hit({50, 50}), "child");
    parent.SetVisible(false);
    EXPECT_EQ(Hit({50, 50}), "floor");

    // A touchable panel swallows the tap even though it has no handler.
    stage.Add<Panel>(kDesignSize).SetTouchable(true);
    EXPECT_EQ(Hit({50, 50}), "");
}

TEST_F(TouchTest, StaysWithItsWidgetWhileDragged) {
    Panel& card = AddProbe(stage, "card", {0, 0, 100, 100});
    AddProbe(stage, "other", {200, 0, 100, 100});

    Drag({50, 50}, {250, 50});
    EXPECT_EQ(Heard(), "card began, card moved, card cancelled");
    // From here on a release outside the card counts as an end and no longer as a cancel.
    card.SetEndsOutside(true);
    Drag({50, 50}, {250, 50});
    EXPECT_EQ(Heard(), "card began, card moved, card ended");
}

TEST_F(TouchTest, IsCancelledWhenItsWidgetIsDisabledOrAnotherTouchBegins) {
    Panel& bet = AddProbe(stage, "bet", {0, 0, 100, 100});
    input.TouchBegan({50, 50});
    // A second touch cancels the first before it begins, and the surplus TouchEnded below adds
    // nothing to the log.
    input.TouchBegan({50, 50});
    bet.SetEnabled(false);
    input.TouchEnded({50, 50});
    input.TouchEnded({50, 50});
    EXPECT_EQ(Heard(), "bet began, bet cancelled, bet began, bet cancelled");
}

TEST_F(TouchTest, AHandlerMayDropItsOwnWidgetInAnyPhase) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        stage.Add<Widget>(Size{100, 100}).SetTouchHandler([this, phase](const Touch& touch) {
            if (touch.phase != phase) return;
            // This clears the handler while it is running, and the log is still written through
            // its captured pointer afterwards. The sender must therefore keep the running function
            // alive until it returns.
            touch.widget.SetTouchHandler(nullptr);
            touch.widget.Detach();
            log = "dropped";
        });
        Drag({50, 50}, {60, 60});
        EXPECT_EQ(Heard(), "dropped");
        EXPECT_TRUE(stage.Children().empty());
    }
}

TEST_F(TouchTest, ACheckBoxFlipsBeforeItsHandlerRunsAndOnlyOnATap) {
    auto& box = stage.Add<CheckBox>();
    box.SetSize({40, 40});
    box.SetTouchHandler([&](const Touch& touch) {
        // IsOver() holds for a cancelled touch too: the drag that leaves the box logs the
        // unchanged "on" a second time.
        if (touch.IsOver()) log += box.IsChecked() ? "on " : "off ";
    });
    Tap({5, 5});
    Drag({5, 5}, {200, 5});
    Tap({5, 5});
    EXPECT_EQ(Heard(), "on on off ");
}

TEST_F(TouchTest, AShakyTapOnARowIsStillATap) {
    ListView& list = AddList();
    Drag({100, 70}, {103, 76});
    EXPECT_EQ(Heard(), "0 began, 0 moved, 0 ended");
    EXPECT_EQ(list.Scrolled(), 0);
}

TEST_F(TouchTest, ADragScrollsAndCancelsThePressOfTheRow) {
    ListView& list = AddList();
    // The list takes over at the first move, so the row hears a cancel and no move. The full 100
    // points count, including the stretch that told the drag from a tap.
    Drag({100, 20}, {100, 120});
    EXPECT_EQ(Heard(), "1 began, 1 cancelled");
    EXPECT_EQ(list.Scrolled(), 100);
    EXPECT_EQ(Hit({100, 75}), "2");
    EXPECT_EQ(Hit({100, 125}), "");

    // The drag is far longer than the list, and the offset stops at 150, where row 4 fills the
    // lower half.
    Drag({100, 20}, {100, 600});
    EXPECT_EQ(Hit({100, 5}), "4");
    list.SetInnerHeight(0);
    EXPECT_FALSE(list.CanScroll());
    EXPECT_EQ(list.Scrolled(), 0);
}

TEST_F(TouchTest, TheWheelScrollsUnlessALayerCoversTheView) {
    ListView& list = AddList();
    input.Wheel({100, 50}, {0, -99});
    EXPECT_EQ(list.Scrolled(), 150);

    stage.Add<Panel>(kDesignSize).SetTouchable(true);
    // This turns the other way, so the offset would drop below 150 if the wheel got through the
    // layer.
    input.Wheel({100, 50}, {0, 1});
    EXPECT_EQ(list.Scrolled(), 150);
}

TEST_F(TouchTest, OfNestedViewsTheOneAlongTheDragScrolls) {
    ListView& list = AddList();
    auto& strip = list.Children().front()->Add<ScrollView>(Size{200, 50}, Direction::Horizontal);
    strip.SetInnerSize({600, 50});

    // Both drags start on the strip inside row 0. Their direction alone decides whether the strip
    // or the list moves.
    Drag({150, 75}, {50, 75});
    Drag({150, 75}, {150, 105});
    EXPECT_EQ(strip.Scrolled(), 100);
    EXPECT_EQ(list.Scrolled(), 30);
}

}  // namespace
}  // namespace platform
