#include "platform/services/audio.h"

#include "platform/services/files.h"
#include "platform/services/mixer.h"

namespace platform {

Audio::Audio(Files& files, bool silent) : files_(files), silent_(silent) {}

Audio::~Audio() = default;

void Audio::PlayEffect(std::string_view name) {
    Play(name, &Mixer::PlayEffect);
}

void Audio::PlayMusic(std::string_view name) {
    Play(name, &Mixer::PlayMusic);
}

void Audio::StopMusic() {
    if (mixer_) mixer_->StopMusic();
}

void Audio::Play(std::string_view name, void (Mixer::*play)(std::string path)) {
    if (observer_) observer_(name);
    std::string path = files_.Require(name);
    if (silent_ || path.empty()) return;
    if (!mixer_) mixer_ = std::make_unique<Mixer>();
    std::invoke(play, *mixer_, std::move(path));
}

}  // namespace platform
