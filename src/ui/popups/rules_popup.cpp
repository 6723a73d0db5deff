/*
 * Shows one of eleven texts in a single scrolling label. The constructor pairs each tab button
 * with the label that holds its text, and Show copies the chosen text across and marks its button.
 * A tap on a tab goes through Show as well.
 */
#include "ui/popups/rules_popup.h"

#include <fmt/core.h>

#include "platform/scene/label.h"
#include "platform/widgets/button.h"
#include "ui/popups/close.h"
#include "ui/widgets/scrolling_text.h"
#include "ui/widgets/tap.h"

using platform::Button;
using platform::Label;

CGrPopupContent::CGrPopupContent(platform::Node& layer)
    : CGrPopup(layer, "LayerPopupContent.csb"),
      panel_(Root().Get("Image_1_0")),
      title_(panel_.Get<Label>("TextTitle")),
      content_(panel_.Get<Label>("ScrollView1/TextContent")) {
    OnTap(panel_.Get<Button>("ButtonClose"), DismissMessage);
    // The index is both the number in the scene's names and the RulesTab value: 2 stands for
    // Button2, Rule2 and kTienLen.
    for (int index = 0; index < kRulesTabCount; ++index) {
        auto& button = panel_.Get<Button>(fmt::format("ListView1/Button{}", index));
        OnTap(button, [this, index] { Show(static_cast<RulesTab>(index)); });
        pages_.push_back({button, panel_.Get<Label>(fmt::format("Rule{}", index))});
    }
}

void CGrPopupContent::Show(RulesTab tab) {
    const Page& chosen = pages_.at(static_cast<int>(tab));
    for (const Page& page : pages_) page.button.SetBright(&page != &chosen);  // not bright looks selected
    title_.SetText(chosen.button.Title());
    SetScrollingText(content_, chosen.rules.Text(), platform::VerticalAlign::Top);
    Open(panel_);
}
