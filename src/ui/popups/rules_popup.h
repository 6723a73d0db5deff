// The terms, the guide and the rules of each game, one to a tab. The texts are hidden labels of the scene.
#pragma once

#include <vector>

#include "ui/popups/popup.h"
#include "ui/popups/rules_tab.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

class CGrPopupContent : public CGrPopup {
public:
    explicit CGrPopupContent(platform::Node& layer);

    void Show(RulesTab tab);

private:
    struct Page {
        platform::Button& button;
        const platform::Label& rules;
    };

    platform::Node& panel_;
    platform::Label& title_;
    platform::Label& content_;
    std::vector<Page> pages_;  // in the order of RulesTab
};
