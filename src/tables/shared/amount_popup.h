// The small popup in which a player picks an amount to bet: a panel in the middle of the table that grows
// when it opens, and shrinks away after a tap beside its buttons. A game adds the buttons.
#pragma once

#include <string>

#include "platform/scene/geometry.h"

namespace platform {
class Button;
class Label;
class Node;
class Widget;
}  // namespace platform

class CGrAmountPopup {
public:
    CGrAmountPopup(const CGrAmountPopup&) = delete;
    CGrAmountPopup& operator=(const CGrAmountPopup&) = delete;

    // Shrinks it away, unless it is closed or closing.
    void HideAnim();
    void Hide();

protected:
    // It starts hidden. `parent` holds the seats too, which it must cover, so it does not hide with its
    // table.
    CGrAmountPopup(platform::Node& parent, std::string name, platform::Size panelSize);
    ~CGrAmountPopup() = default;

    platform::Widget& Panel() const { return panel_; }
    // Only buttons that do not say what they are for need a heading.
    void Open(const std::string& heading = "");

private:
    platform::Widget& root_;
    platform::Widget& panel_;  // enabled while the popup is open
    platform::Label& heading_;
};
