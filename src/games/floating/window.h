// The base of the mini games' windows: a scene above every screen, with a panel that is dragged by its logo
// and has a message line of its own. A window goes on ticking while it is hidden.
#pragma once

#include <string>
#include <string_view>

#include "ui/widgets/text_report.h"

class CGrFloatingWindow {
public:
    CGrFloatingWindow(const CGrFloatingWindow&) = delete;
    CGrFloatingWindow& operator=(const CGrFloatingWindow&) = delete;

    void Hide();

protected:
    CGrFloatingWindow(platform::Node& parent, std::string_view sceneFile, std::string_view panelName,
                      platform::Vec2 messagePosition);
    ~CGrFloatingWindow() = default;

    // In front of the other window.
    void Show();

    platform::Node& root_;
    platform::Node& panel_;
    CGrTextReport messageLine_;
};
