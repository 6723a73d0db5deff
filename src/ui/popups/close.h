// The two ways in which a popup's buttons close the popup layer.
#pragma once

#include "ui/gui.h"

inline void ClosePopups() {
    CGui::Inst().HidePopups();
}

// The player has seen the last message, so the lobby will not repeat it.
inline void DismissMessage() {
    CGui::Inst().reshowMessage = false;
    ClosePopups();
}
