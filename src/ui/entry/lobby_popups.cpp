#include "ui/entry/lobby_popups.h"

#include "platform/widgets/panel.h"

namespace {

constexpr platform::Color kVeil{0, 0, 0, 200};

}  // namespace

CGrLobbyPopups::CGrLobbyPopups(platform::Node& parent)
    : root_(parent.Add<platform::Panel>(platform::kDesignSize, kVeil)) {
    root_.SetName("LobbyPopups");
    root_.SetTouchable(true);
    Hide();
}

void CGrLobbyPopups::Hide() {
    root_.SetVisible(false);
}
