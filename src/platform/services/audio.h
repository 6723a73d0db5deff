// Sound effects and one looping piece of music, by resource name. The device is opened and the files are
// decoded off the main thread. Without a device the game runs on, silent.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Files;
class Mixer;

class Audio {
public:
    static constexpr int kNoEffect = -1;

    // A silent Audio never opens the device, but still reports the files that are missing.
    Audio(Files& files, bool silent);
    ~Audio();

    // Answers the effect's id, or kNoEffect when the file is missing. A looping effect plays until the game
    // ends.
    int PlayEffect(std::string_view name, bool loop = false);
    // Replaces the music that is playing.
    void PlayMusic(std::string_view name);
    void StopMusic();

    // Hears the name of every effect and piece of music that is started.
    void SetObserver(std::function<void(std::string_view name)> observer) { observer_ = std::move(observer); }

private:
    Mixer& GetMixer();

    Files& files_;
    bool silent_;
    std::unique_ptr<Mixer> mixer_;  // made for the first sound
    int lastEffectId_ = kNoEffect;
    std::function<void(std::string_view)> observer_;
};

}  // namespace platform
