/*
 * Drives one text field with simulated typing, composition, edit keys and taps, then compares its
 * stored text, visible text, focus and redraw flag. The fixture taps the field before a test body
 * runs, so each test begins with the focus in place. Where a tap lands also sets the caret: near
 * the right edge it goes behind the text, near the left edge before it.
 */
#include "platform/widgets/text_field.h"

#include "support/widget_test.h"

namespace platform {
namespace {

class TextFieldTest : public WidgetTest {
protected:
    TextFieldTest() {
        field.SetAnchor({0, 0});
        Tap(kInField);
    }

    static constexpr Vec2 kInField{290, 20};
    TextField& field = stage.Add<TextField>(Size{300, 40});
};

TEST_F(TextFieldTest, EditsByWholeCharactersAtTheCaret) {
    input.TextTyped("Tiến Lên");
    // The first Backspace takes the ê and Delete takes the ế, both whole multi-byte characters.
    // The Backspace after Home finds nothing before the caret and must change nothing.
    for (const EditKey key : {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace,
                              EditKey::Right, EditKey::Right, EditKey::Delete}) {
        input.KeyPressed(key);
    }
    input.TextTyped("ề");
    EXPECT_EQ(field.Text(), "Tiền Ln");

    Tap({1, 20});
    input.TextTyped(">");
    Tap(kInField);
    input.KeyPressed(EditKey::Delete);
    input.TextTyped("<");
    EXPECT_EQ(field.Text(), ">Tiền Ln<");
}

TEST_F(TextFieldTest, KeepsOnlyWhatIsPrintableAndFits) {
    const struct {
        // Both limits apply together. With 5 bytes, ă and â use 4 and ê no longer fits; the a
        // behind it would fit, but is dropped as well.
        std::size_t characters, bytes;
        std::string_view typed, kept;
    } cases[] = {
        {3, 99, "ăâêô", "ăâê"},
        {9, 5, "ăâêa", "ăâ"},
        {9, 99, "a\r\n\tb\x7F", "ab"},
        {9, 99, "x\xFFy\xC0\x80z\xED\xA0\x80\xE1\xBA", "xyz"},
    };
    for (const auto& [characters, bytes, typed, kept] : cases) {
        field.SetText("");
        field.SetMaxLength(characters);
        field.SetMaxBytes(bytes);
        input.TextTyped(typed);
        EXPECT_EQ(field.Text(), kept);
    }
}

TEST_F(TextFieldTest, ShowsThePlaceholderTheCompositionOrTheMask) {
    field.SetPlaceholder("Mật khẩu");
    EXPECT_EQ(field.VisibleText(), "Mật khẩu");

    input.TextComposing("aa");
    EXPECT_EQ(field.VisibleText(), "aa");
    EXPECT_EQ(field.Text(), "");

    input.TextTyped("ân");
    field.SetMasked(true);
    EXPECT_EQ(field.VisibleText(), "••");
    EXPECT_EQ(field.Text(), "ân");
}

TEST_F(TextFieldTest, LosesTheFocusToEnterATouchElsewhereHidingOrItsEnd) {
    // Detaching has to stay last, because a later round could no longer tap a field that has left
    // the stage.
    const std::function<void()> ways[] = {
        [&] { input.KeyPressed(EditKey::Enter); },
        [&] {
            Tap({900, 500});
        },
        [&] {
            field.SetVisible(false);
            engine.Step();
            field.SetVisible(true);
        },
        [&] { field.Detach(); },
    };
    for (const auto& leave : ways) {
        Tap(kInField);
        ASSERT_TRUE(input.FocusedBox());
        leave();
        EXPECT_FALSE(input.FocusedBox());
    }
}

TEST_F(TextFieldTest, TheCaretRedrawsAtMostTwiceASecond) {
    int redraws = 0;
    for (int frame = 0; frame < 180; ++frame) {
        // The flag is cleared before the step, so IsDirty tells of this frame alone.
        stage.MarkDrawn();
        engine.Step();
        redraws += stage.IsDirty();
    }
    EXPECT_THAT(redraws, testing::AllOf(testing::Gt(0), testing::Le(6)));
}

}  // namespace
}  // namespace platform
