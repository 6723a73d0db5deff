/*
 * Sets the text and, inside a scroll view, measures its height and stretches the label over the
 * view's inner area.
 */
#include "ui/widgets/scrolling_text.h"

#include "platform/scene/label.h"
#include "platform/widgets/scroll_view.h"

void SetScrollingText(platform::Label& label, const std::string& text, platform::VerticalAlign placement) {
    label.SetText(text);
    auto* view = dynamic_cast<platform::ScrollView*>(label.Parent());
    if (!view) return;

    label.SetSize({label.Width(), 0});  // the height follows the text
    view->SetInnerHeight(label.Height());

    const float innerHeight = view->InnerSize().height;
    label.SetSize({label.Width(), innerHeight});
    label.SetVerticalAlign(placement);
    // An anchor of 0.5 in a height of 400 gives 200.
    label.SetY(innerHeight * label.Anchor().y);
}
