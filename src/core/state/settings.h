// The player's six switches, kept in the device's key-value store.
#pragma once

struct Settings {
    bool soundOff = false;
    bool showInvitations = false;
    bool showFriendRequests = false;
    bool musicOff = false;
    bool vibrationOff = false;
    bool autoReadyOff = false;

    static Settings Load();
    // Flips one switch, and saves it at once.
    void Toggle(bool Settings::*flag);
};
