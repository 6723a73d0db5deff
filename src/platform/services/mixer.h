// The sound device. It is opened, and files are decoded and played, on a thread of its own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "platform/services/worker.h"

namespace platform {

class Mixer {
public:
    Mixer();
    ~Mixer();

    void PlayEffect(std::string path, bool loop);
    void PlayMusic(std::string path);
    void StopMusic();

private:
    struct Free {
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    void WhenOpen(std::function<void()> task);
    void Open();
    void Close();
    Mix_Chunk* Effect(const std::string& path);

    bool hasDriver_;
    // Only the worker touches these three.
    bool open_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::unique_ptr<Mix_Music, Free> music_;
    std::unique_ptr<Worker> worker_ = std::make_unique<Worker>();
};

}  // namespace platform
