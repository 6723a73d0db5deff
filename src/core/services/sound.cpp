/*
 * Checks the player's settings before passing a file to the platform's audio, with separate
 * switches for effects and music. The settings are read at each start, so these functions do not
 * stop what already plays when a switch changes. StopMusic asks no setting, and so works after
 * music has been switched off.
 */
#include "core/services/sound.h"

#include "core/state/global.h"
#include "platform/engine.h"
#include "platform/services/services.h"

namespace {

// The in-game ranking closes without a sound, whatever the settings.
constexpr std::string_view kSilencedEffect = "sound/player_menu_disappear.mp3";

platform::Audio& Audio() {
    return platform::Engine::Get().GetServices().audio;
}

}  // namespace

int CSound::PlaySound(std::string_view file, bool loop) {
    if (CGlobal::Inst().settings.soundOff || file == kSilencedEffect) return platform::Audio::kNoEffect;
    return Audio().PlayEffect(file, loop);
}

void CSound::PlayMusicSlot() {
    if (!CGlobal::Inst().settings.musicOff) Audio().PlayMusic("res/quorvel/sound/slot1.mp3");
}

void CSound::StopMusic() {
    Audio().StopMusic();
}
