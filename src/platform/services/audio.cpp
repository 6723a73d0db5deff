#include "platform/services/audio.h"

#include "platform/services/files.h"
#include "platform/services/mixer.h"

namespace platform {

Audio::Audio(Files& files, bool silent) : files_(files), silent_(silent) {}

Audio::~Audio() = default;

int Audio::PlayEffect(std::string_view name, bool loop) {
    if (observer_) observer_(name);
    std::string path = files_.Require(name);
    if (path.empty()) return kNoEffect;
    if (!silent_) GetMixer().PlayEffect(std::move(path), loop);
    return ++lastEffectId_;
}

void Audio::PlayMusic(std::string_view name) {
    if (observer_) observer_(name);
    std::string path = files_.Require(name);
    if (!silent_ && !path.empty()) GetMixer().PlayMusic(std::move(path));
}

void Audio::StopMusic() {
    if (mixer_) mixer_->StopMusic();
}

Mixer& Audio::GetMixer() {
    if (!mixer_) mixer_ = std::make_unique<Mixer>();
    return *mixer_;
}

}  // namespace platform
