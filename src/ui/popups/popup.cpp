/*
 * Loads a popup's scene once, then shows and hides it by attaching and detaching its root, whose
 * parent alone records whether it is shown.
 */
#include "ui/popups/popup.h"

#include "platform/scene_loader.h"

CGrPopup::CGrPopup(platform::Node& host, std::string_view sceneFile)
    : host_(host), root_(platform::LoadScene(sceneFile)) {}

void CGrPopup::Hide() {
    root_->Detach();
}

bool CGrPopup::IsShow() const {
    return root_->Parent() != nullptr;
}

void CGrPopup::Open() {
    host_.Attach(root_);
}

void CGrPopup::Open(platform::Node& panel, float seconds) {
    Open();
    PopIn(panel, seconds);
}
