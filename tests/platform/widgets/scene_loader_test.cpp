/*
 * Tests how JSON scene files become node trees, and what a faulty or absent file leads to. The
 * fixture writes each scene under a new name into the folder for downloaded resources, and the
 * loader finds it there by that name. Loading has two outcomes to check: the tree it returns, and
 * the list of missing files, where faulty scenes end up as well. Merely asking whether a scene
 * loads must leave that list alone.
 */
#include "platform/scene_loader.h"

#include <fmt/core.h>

#include "platform/scene/label.h"
#include "platform/services/services.h"
#include "platform/widgets/button.h"
#include "platform/widgets/list_view.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/text_field.h"
#include "support/widget_test.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class SceneLoaderTest : public WidgetTest {
protected:
    // Returns the scene's name.
    std::string Write(std::string_view json) {
        // A new number each time, so no scene can be mistaken for one loaded earlier in the test.
        const std::string name = fmt::format("scene{}.json", ++written);
        WriteFileAtomically(home / ("Resources/res/" + name), json);
        return name;
    }

    const Files& files = engine.GetServices().files;
    int written = 0;
};

TEST_F(SceneLoaderTest, BuildsAFreshTreeEachTime) {
    const std::string name = Write(R"({"type": "node", "children": [
        {"type": "panel", "name": "Veil", "width": 50, "height": 50, "fill": "#00000080", "touch": true},
        {"type": "label", "name": "Name", "text": "a long name of a player", "width": 60, "fit": true,
         "color": "#102030", "shadow": {"color": "#000000", "x": 1, "y": -1}},
        {"type": "field", "name": "Pin", "width": 90, "height": 30, "password": true, "maxLength": 2},
        {"type": "list", "x": 100, "width": 80, "height": 50, "gap": 10, "children": [
            {"type": "button", "name": "First", "width": 80, "height": 40, "text": "Một", "bright": false},
            {"type": "button", "name": "Second", "width": 40, "height": 20, "scale": 2}]}]})");
    // Changes a tree that is then dropped. The second load must still show the title from the
    // file.
    LoadScene(name)->Get<Button>("First").SetTitle("changed");
    const NodePtr scene = LoadScene(name);

    EXPECT_TRUE(scene->Get<Panel>("Veil").IsTouchable());
    EXPECT_LE(scene->Get<Label>("Name").Width(), 60);
    EXPECT_EQ(scene->Get<Label>("Name").GetColor(), (Color{0x10, 0x20, 0x30}));
    // The length limit cuts this to two characters, and the password setting shows them as dots.
    scene->Get<TextField>("Pin").SetText("1234");
    EXPECT_EQ(scene->Get("Pin").VisibleText(), "••");
    EXPECT_EQ(scene->Get<Button>("First").Title(), "Một");
    EXPECT_FALSE(scene->Get<Button>("First").IsBright());
    // The list fills from its top: 50 - 40 puts the first row at y = 10.
    EXPECT_EQ(scene->Get("First").WorldBox(), (Rect{100, 10, 80, 40}));
    // The second row is 20 high at scale 2, so 40. Below the first row and the gap it starts at 10
    // - 10 - 40 = -40.
    EXPECT_EQ(scene->Get("Second").WorldBox(), (Rect{100, -40, 80, 40}));
    EXPECT_THAT(files.Missing(), testing::IsEmpty());
}

TEST_F(SceneLoaderTest, AFaultNamesTheFileAndTheNodeAndGivesAnEmptyScene) {
    // Pairs a faulty child with what the complaint must contain: the path to the node and the key
    // at fault. A child without a name goes by its index, "#0", and a lone brace breaks the whole
    // file, so no node can be named.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"name": "Bad"})", R"(Root/Bad, "type")"},
        {R"({"name": "Bad", "type": "slider"})", "slider"},
        {R"({"name": "Bad", "type": "node", "touch": true})", R"(Root/Bad, "touch")"},
        {R"({"name": "Bad", "type": "node", "x": "10"})", R"(Root/Bad, "x")"},
        {R"({"name": "Bad", "type": "node", "z": 1e30})", R"(Root/Bad, "z")"},
        {R"({"name": "Bad", "type": "node", "anchor": [1]})", R"(Root/Bad, "anchor")"},
        {R"({"name": "Bad", "type": "panel", "fill": "#12345g"})", R"(Root/Bad, "fill")"},
        {R"({"name": "Bad", "type": "field", "maxLength": -1})", R"(Root/Bad, "maxLength")"},
        {R"({"name": "Bad", "type": "label", "shadow": {"blur": 2}})", R"(Root/Bad.shadow, "blur")"},
        {"7", "Root/#0"},
        {"{", "Faulty scene"},
    };
    for (const auto& [child, complaint] : cases) {
        // The doubled braces are literal ones for fmt, and the single pair takes the child.
        const std::string name =
            Write(fmt::format(R"({{"type": "node", "name": "Root", "children": [{}]}})", child));
        testing::internal::CaptureStderr();
        // One bad child empties the whole scene, but the caller still gets a node and never has to
        // check for null.
        EXPECT_TRUE(LoadScene(name)->Children().empty());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), AllOf(HasSubstr(name), HasSubstr(complaint)));
        EXPECT_THAT(files.Missing(), Contains(name));
    }
}

TEST_F(SceneLoaderTest, OnlyLoadingAnAbsentSceneReportsIt) {
    EXPECT_TRUE(SceneLoads(Write(R"({"type": "node"})")));
    // Valid JSON, but an array is no scene.
    EXPECT_FALSE(SceneLoads(Write("[]")));
    EXPECT_FALSE(SceneLoads("absent.json"));
    EXPECT_THAT(files.Missing(), testing::IsEmpty());

    // Even an absent file gives a node.
    EXPECT_NE(LoadScene("absent.json"), nullptr);
    EXPECT_THAT(files.Missing(), Contains("absent.json"));
}

}  // namespace
}  // namespace platform
