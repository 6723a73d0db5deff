/*
 * Tests text from its bytes to its pixels: decoding UTF-8, breaking lines, sizing labels and
 * rasterizing. Wrap widths are measured from sample strings with the same text block that does the
 * wrapping, so the expected lines don't depend on the metrics of a given font. The label tests go
 * through the stage of the shared fixture, and the last one takes a screenshot to force awkward
 * labels through real drawing.
 */
#include "platform/render/resource_cache.h"
#include "platform/render/text_layout.h"
#include "platform/scene/label.h"
#include "platform/services/services.h"
#include "platform/utf8.h"
#include "support/widget_test.h"

namespace platform {
namespace {

using testing::Contains;
using testing::ElementsAre;
using TextTest = WidgetTest;

float WidthOf(std::string text) {
    return TextBlock(std::move(text), {}).GetSize().width;
}

// Gives the laid out lines back as UTF-8, so that spaces kept at a line's end show up in the
// comparison.
std::vector<std::string> Wrapped(std::string text, float width) {
    const TextBlock block(std::move(text), {.wrapWidth = width});
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : block.Layout().lines) lines.push_back(EncodeUtf8(line.text));
    return lines;
}

TEST(Utf8Test, RoundTripsValidTextAndReplacesEachBadByte) {
    EXPECT_EQ(DecodeUtf8("aĐỉ🂡"), U"aĐỉ🂡");
    EXPECT_EQ(EncodeUtf8(U"aĐỉ🂡"), "aĐỉ🂡");
    // Cut short, overlong, a surrogate, beyond Unicode, and stray.
    for (const std::string_view bad : {"\xE1\xBB", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // One replacement stands for one bad byte, not for one bad sequence: the four bytes beyond
        // Unicode give four replacements.
        EXPECT_EQ(DecodeUtf8(bad), std::u32string(bad.size(), kReplacementCharacter));
    }
}

TEST_F(TextTest, WrapsBetweenWordsAndInsideAWordOnlyWhenItMust) {
    // The width has room for the "v" but not for "ván", so the whole word moves down. One of the
    // two spaces stays on the first line and the other is gone. "\r\n" is a single break, and the
    // second "\n" makes the empty line.
    EXPECT_THAT(Wrapped("Xin chờ  ván sau\r\n\nhết", WidthOf("Xin chờ v")),
                ElementsAre("Xin chờ ", "ván sau", "", "hết"));
    // A text exactly as wide as the limit still fits.
    EXPECT_THAT(Wrapped("Xin chờ", WidthOf("Xin chờ")), ElementsAre("Xin chờ"));
    EXPECT_THAT(Wrapped("ỉỉỉỉỉ", WidthOf("ỉỉ") + 1), ElementsAre("ỉỉ", "ỉỉ", "ỉ"));
    // Even when no letter fits, a line takes one, so wrapping always gets to the end.
    EXPECT_THAT(Wrapped("ab", 1), ElementsAre("a", "b"));
}

TEST_F(TextTest, ALabelsBoxFollowsItsTextUnlessFixedOrLimited) {
    Label& label = stage.Add<Label>("1.000.000.000", 20);
    const Size natural = label.GetSize();
    // The limit shrinks the label in proportion: half the width also halves the height.
    label.SetMaxWidth(natural.width / 2);
    EXPECT_NEAR(label.Width(), natural.width / 2, 0.01);
    EXPECT_NEAR(label.Height(), natural.height / 2, 0.01);

    label.SetMaxWidth(0);
    // Zero leaves that side to the text: the width stays at 400 while the height grows to two
    // lines.
    label.SetSize({400, 0});
    label.SetText("một\nhai");
    EXPECT_EQ(label.GetSize(), Size(400, 2 * natural.height));
}

TEST_F(TextTest, DrawsFillOutlineAndShadowInTheirOwnColours) {
    constexpr Color kGold{255, 200, 0};
    constexpr Color kRed{255, 0, 0};
    const TextBlock block("♠ Tài",
                          {.size = 40, .outlineWidth = 2, .outlineColor = kRed, .shadowOffset = {3, -3}});
    const Bitmap bitmap =
        RasterizeText(block.Layout(), engine.Resources().GetTypeface(kDefaultFont), 2, kGold);
    // The shadow was given an offset but no colour, so black comes from the defaults.
    for (const Color color : {kGold, kRed, kBlack}) EXPECT_THAT(bitmap.Pixels(), Contains(color));
}

TEST_F(TextTest, HostileTextAndAMissingFontDrawHarmlessly) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the string, where a plain literal would be cut off
    // at it.
    stage.Add<Label>("\xE1\xBB\0\xFF\u200B"s, 20);
    stage.Add<Label>(std::string(20000, 'W'), 20);
    stage.Add<Label>(std::string(20000, '\n') + "x", 20);
    stage.Add<Label>("x", 0);
    EXPECT_GT(stage.Add<Label>("x", "absent.ttf", 20).Width(), 0);

    EXPECT_TRUE(engine.SaveScreenshot(home / "shot.png"));
    EXPECT_THAT(engine.GetServices().files.Missing(), ElementsAre("absent.ttf"));
}

}  // namespace
}  // namespace platform
