// The portal's current events. A tap on one asks the server what it is about.
#pragma once

#include <string>
#include <vector>

#include "ui/popups/popup.h"

struct CEvent {
    int id = 0;
    std::string title;
    std::string summary;
};

class CGrLobbyEvent : public CGrPopup {
public:
    static constexpr int kMostEvents = 5;

    explicit CGrLobbyEvent(platform::Node& layer);

    void Show(std::vector<CEvent> events);

private:
    void OnButtonItemClick(int index) const;

    platform::Node& panel_;
    std::vector<CEvent> events_;
};
