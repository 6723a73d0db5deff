// The base of the popups that are one panel with a text of any length and a few buttons.
#pragma once

#include <functional>
#include <string>

#include "ui/popups/popup.h"

namespace platform {
class Label;
}

class CGrTextPopup : public CGrPopup {
public:
    void Show(const std::string& text);
    const std::string& GetText() const;

protected:
    CGrTextPopup(platform::Node& host, std::string_view sceneFile, std::string_view panelName,
                 float popInSeconds = kPopInSeconds);

    void OnButton(std::string_view name, std::function<void()> handler);

private:
    platform::Node& panel_;
    platform::Label& text_;
    float popInSeconds_;
};
