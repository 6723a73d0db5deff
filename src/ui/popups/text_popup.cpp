/*
 * Finds the panel in the loaded scene, and looks up the text and the buttons inside it. Derived
 * popups add their handlers through OnButton.
 */
#include "ui/popups/text_popup.h"

#include <utility>

#include "platform/scene/label.h"
#include "platform/widgets/widget.h"
#include "ui/widgets/scrolling_text.h"
#include "ui/widgets/tap.h"

CGrTextPopup::CGrTextPopup(platform::Node& host, std::string_view sceneFile, std::string_view panelName,
                           float popInSeconds)
    : CGrPopup(host, sceneFile),
      panel_(Root().Get(panelName)),
      text_(panel_.Get<platform::Label>("TextContent")),
      popInSeconds_(popInSeconds) {}

void CGrTextPopup::Show(const std::string& text) {
    // Set before opening, so the panel pops in with its new text.
    SetScrollingText(text_, text, platform::VerticalAlign::Center);
    Open(panel_, popInSeconds_);
}

const std::string& CGrTextPopup::GetText() const {
    // The label is the only store of the text, and hiding does not clear it.
    return text_.Text();
}

void CGrTextPopup::OnButton(std::string_view name, std::function<void()> handler) {
    OnTap(panel_.Get<platform::Widget>(name), std::move(handler));
}
