#include "core/services/sound.h"

#include "core/state/global.h"
#include "platform/engine.h"
#include "platform/services/services.h"

namespace {

platform::Audio& Audio() {
    return platform::Engine::Get().GetServices().audio;
}

}  // namespace

void CSound::PlaySound(std::string_view file) {
    if (!CGlobal::Inst().settings.soundOff) Audio().PlayEffect(file);
}

void CSound::PlayMusicSlot() {
    if (!CGlobal::Inst().settings.musicOff) Audio().PlayMusic("res/quorvel/sound/slot1.mp3");
}

void CSound::StopMusic() {
    Audio().StopMusic();
}
