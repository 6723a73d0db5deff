/*
 * Checks the text commands that steer the game from outside, both through Execute, which answers
 * in JSON, and through the direct calls. The tests build small scenes on the fixture's stage and
 * look at the answers and at what the widgets did. Taps and touches go through the engine's normal
 * hit testing, so whatever lies on top receives them.
 */
#include "drive/driver.h"

#include "platform/json.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/text_field.h"
#include "support/widget_test.h"

namespace platform {
namespace {

constexpr std::string_view kOk = R"({"ok":true})";

class DriverTest : public WidgetTest {
protected:
    // A group with a button "Ok" somewhere below it, which notes the group's name when it is tapped.
    Button& AddWindow(const std::string& name, Vec2 position) {
        Node& window = stage.Add();
        window.SetName(name);
        // The unnamed group in between shows that a path such as "A/Ok" may skip levels.
        auto& button = window.Add().Add<Button>();
        button.SetName("Ok");
        button.SetSize({100, 40});
        button.SetPosition(position);
        // Only the end of a touch counts, so one tap adds the name once.
        button.SetTouchHandler([this, name](const Touch& touch) {
            if (touch.phase == TouchPhase::Ended) tapped += name;
        });
        return button;
    }

    drive::Driver driver{engine};
    std::string tapped;
};

TEST_F(DriverTest, TapsTheTopmostVisibleMatchThroughHitTesting) {
    AddWindow("A", {100, 100});
    AddWindow("B", {300, 100});
    AddWindow("C", {500, 100}).Parent()->SetVisible(false);

    for (const auto line :
         {"tap Ok", "tap A/Ok", "touch down 300 100", "touch move 310.5 90", "touch up 310 90"}) {
        EXPECT_EQ(driver.Execute(line), kOk) << line;
    }
    EXPECT_FALSE(driver.Tap("C/Ok"));
    // The panel covers the whole stage. Tap still finds its match and returns true, but the panel
    // takes the touch, so the noted names do not grow.
    stage.Add<Panel>(kDesignSize).SetTouchable(true);
    EXPECT_TRUE(driver.Tap("Ok"));
    EXPECT_EQ(tapped, "BAB");
}

TEST_F(DriverTest, FindsAButtonByItsTitleOrElseItsCaption) {
    Button& button = AddWindow("A", {100, 50});
    button.Add<Label>("Chơi", 20);
    button.SetEnabled(false);
    EXPECT_EQ(driver.Execute("find A/Ok"),
              R"({"ok":true,"visible":true,"enabled":false,"x":100.0,"y":50.0,"text":"Chơi"})");

    // With no title the text came from the label inside. A title takes precedence over it.
    button.SetTitle("Đặt");
    EXPECT_EQ(driver.Find("Ok").value().text, "Đặt");
    // A path without a match is not an error for find, only something that is not visible.
    EXPECT_EQ(driver.Execute("find B/Ok"), R"({"ok":true,"visible":false})");
}

TEST_F(DriverTest, TypingReplacesTheTextAndAPasswordStaysMasked) {
    auto& field = stage.Add<TextField>(Size{200, 40});
    field.SetName("Password");
    field.SetText("the old one");
    field.SetMasked(true);
    stage.Add<Label>("hidden", 20).SetVisible(false);

    // The tap gives the field the focus, which type depends on.
    driver.Tap("Password");
    // One space ends the command and the second belongs to the text. The trailing carriage return
    // is dropped.
    EXPECT_EQ(driver.Execute("type  ă b\r"), kOk);
    EXPECT_EQ(field.Text(), " ă b");
    // The mask has one dot for each character, not each byte: " ă b" has four characters in five
    // bytes.
    EXPECT_EQ(driver.Execute("texts"), R"({"ok":true,"texts":["••••"]})");
}

TEST_F(DriverTest, ReachesTheEngine) {
    int frames = 0;
    engine.SetFrameHandler([&](float) { ++frames; });
    // The sprite names an image that does not exist, which gives the missing command something to
    // report.
    engine.SetBackKeyHandler([&] { stage.Add<Sprite>("absent.png"); });

    for (const std::string& line :
         std::vector<std::string>{"frames 3", "key back", "shot " + home / "a b.png"}) {
        EXPECT_EQ(driver.Execute(line), kOk) << line;
    }
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(std::filesystem::exists(home / "a b.png"));
    EXPECT_EQ(driver.Execute("missing"), R"({"ok":true,"missing":["absent.png"]})");
    EXPECT_EQ(driver.Execute("sounds"), R"({"ok":true,"sounds":[]})");
    EXPECT_EQ(driver.Execute("intents"), R"({"ok":true,"intents":[]})");
}

TEST_F(DriverTest, AnswersABadCommandWithAnError) {
    for (const auto line :
         {"", "dance", "\xFF", "frames", "frames -1", "frames 2x", "frames 99999999999", "tap", "tap Nothing",
          "tap /", "touch down 1", "touch down nan 1", "touch hover 1 1", "type unfocused", "key enter",
          "find", "shot", "shot /dev/null/a.png"}) {
        // The value call insists on valid JSON, even when the command held a byte that is not
        // UTF-8.
        const Json answer = Json::Parse(driver.Execute(line)).value();
        // The fallback is true, so an answer without "ok" fails as well.
        EXPECT_FALSE(answer["ok"].AsBool(true)) << line;
        EXPECT_NE(answer["error"].AsString(), "") << line;
    }
}

}  // namespace
}  // namespace platform
