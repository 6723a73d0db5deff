/*
 * Builds the forms' input box as a child of the given holder, with the look's limits applied.
 */
#include "account/text_box.h"

#include "platform/widgets/text_field.h"

namespace {

constexpr std::string_view kBackground = "res/quorvel/01_splash/splash_popup_bg_textbox.png";
constexpr float kHeight = 60;

}  // namespace

platform::TextField& AddTextBox(platform::Node& holder, const TextBoxLook& look) {
    auto& box = holder.Add<platform::TextField>(platform::Size{look.width, kHeight}, kBackground);
    box.SetName("TextBox");
    box.SetPosition(look.x, kHeight / 2);
    box.SetTextColor(platform::kBlack);
    box.SetPlaceholder(look.placeholder);
    box.SetMaxLength(look.maxLength);
    // A letter can take several bytes in UTF-8, so the limit in characters alone does not keep a
    // text within its field.
    if (look.maxBytes) box.SetMaxBytes(*look.maxBytes);
    return box;
}
