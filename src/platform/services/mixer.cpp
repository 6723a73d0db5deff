/*
 * Plays effects and music through SDL_mixer on one worker thread, so that decoding holds up no
 * caller. The public calls only queue a task. The worker runs these in order after the one that
 * opens the device, and skips them if opening failed. Decoded effects are kept by path until the
 * device closes.
 */
#include "platform/services/mixer.h"

#include <SDL.h>

#include "platform/log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectsAtOnce = 32;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
constexpr int kNoRepeat = 0;

void LogSilence() {
    Log("No sound device, playing on in silence: {}", SDL_GetError());
}

// The file is closed here because SDL_mixer leaves it open when it does not know the format.
Mix_Chunk* Decode(const std::string& path) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"),
                                                                  SDL_RWclose);
    return file ? Mix_LoadWAV_RW(file.get(), /*freesrc=*/0) : nullptr;
}

}  // namespace

// SDL's subsystems are started and stopped on the main thread only.
Mixer::Mixer() : hasDriver_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (hasDriver_) {
        worker_->Post([this] { Open(); });
    } else {
        LogSilence();
    }
}

// The order matters: the sounds are freed and the device closed on the worker, then resetting the
// worker joins its thread, and only then is the audio subsystem stopped.
Mixer::~Mixer() {
    WhenOpen([this] { Close(); });
    worker_->Post(SDL_TLSCleanup);  // SDL does this only for the threads that it starts itself
    worker_.reset();
    if (hasDriver_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayEffect(std::string path, bool loop) {
    WhenOpen([this, path = std::move(path), loop] {
        if (Mix_Chunk* effect = Effect(path))
            Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : kNoRepeat);
    });
}

void Mixer::PlayMusic(std::string path) {
    WhenOpen([this, path = std::move(path)] {
        // The new file is loaded before the old music is freed. If loading fails, the old music
        // has stopped all the same.
        music_.reset(Mix_LoadMUS(path.c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) {
            Log("Cannot play {}: {}", path, SDL_GetError());
        }
    });
}

void Mixer::StopMusic() {
    WhenOpen([this] { music_.reset(); });
}

void Mixer::WhenOpen(std::function<void()> task) {
    if (!hasDriver_) return;
    // `open_` is read when the task runs, not here, because the device may still be opening when
    // the caller posts.
    worker_->Post([this, task = std::move(task)] {
        if (open_) task();
    });
}

void Mixer::Open() {
    open_ = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (open_) {
        Mix_AllocateChannels(kEffectsAtOnce);
    } else {
        LogSilence();
    }
}

void Mixer::Close() {
    // Music and effects must be freed while the device is still open.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Chunk* Mixer::Effect(const std::string& path) {
    // A file that fails to decode leaves a null entry, so later calls return null without reading
    // or logging again.
    const auto [effect, isNew] = effects_.try_emplace(path);
    if (isNew) {
        effect->second.reset(Decode(path));
        if (!effect->second) Log("Cannot play {}: {}", path, SDL_GetError());
    }
    return effect->second.get();
}

}  // namespace platform
