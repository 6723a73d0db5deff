/*
 * Loads the switches from the device's store and writes one back whenever it is flipped. A single
 * table pairs each stored key with a member of Settings, and both loading and saving go through
 * it, so a switch without a row there is never read.
 */
#include "core/state/settings.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/engine.h"
#include "platform/services/services.h"

namespace {

struct StoredSwitch {
    std::string_view key;
    bool Settings::*value;
};

// The two "Hide" keys mean the opposite of what they say, and devices already hold them so.
constexpr auto kStoredSwitches = std::to_array<StoredSwitch>({
    {"SoundOff", &Settings::soundOff},
    {"MusicOff", &Settings::musicOff},
    {"HideInvite", &Settings::showInvitations},
    {"HideAddFriend", &Settings::showFriendRequests},
    {"AutoReadyOff", &Settings::autoReadyOff},
    {"RungOff", &Settings::vibrationOff},
});

}  // namespace

Settings Settings::Load() {
    const platform::KeyValueStore& store = platform::Engine::Get().GetServices().store;
    Settings settings;
    for (const auto& [key, value] : kStoredSwitches) settings.*value = store.GetBool(key);
    return settings;
}

void Settings::Toggle(bool Settings::*flag) {
    this->*flag = !(this->*flag);
    // `flag` must be one of the members in kStoredSwitches, because the search result is used
    // without a test for the end.
    const std::string_view key = std::ranges::find(kStoredSwitches, flag, &StoredSwitch::value)->key;
    platform::Engine::Get().GetServices().store.SetBool(key, this->*flag);
}
