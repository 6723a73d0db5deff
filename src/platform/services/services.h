// Everything that the game needs of the device besides the window. All of it belongs to the main thread,
// except MainQueue::Post.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/download/http_client.h"
#include "platform/services/audio.h"
#include "platform/services/bridge.h"
#include "platform/services/credentials.h"
#include "platform/services/facebook.h"
#include "platform/services/files.h"
#include "platform/services/key_value_store.h"
#include "platform/services/main_queue.h"
#include "platform/services/purchases.h"

namespace platform {

struct ServiceOptions {
    // The folder that holds "res". By default the program's own.
    std::string packagedRoot;
    // By default TAMBERIN_HOME, or else "tamberin" in the XDG data folder.
    std::string writablePath;
    // Leaves the desktop alone: sounds and links are only recorded, and the password stays in memory.
    bool headless = false;
    // Keeps the password in the desktop's keyring even when headless.
    bool keyring = false;
};

class Services {
public:
    explicit Services(const ServiceOptions& options = {});

    // Delivers the answers that have arrived. Called once a frame.
    void Poll() { mainQueue.Run(); }

    // What a headless run has played and opened since it was last asked.
    std::vector<std::string> TakeSounds();
    std::vector<std::string> TakeIntents();

    MainQueue mainQueue;
    Files files;
    Audio audio;
    KeyValueStore store;
    Bridge bridge;
    HttpClient http{mainQueue};
    // Tests put their own in, before the game starts.
    std::unique_ptr<Credentials> credentials;
    std::unique_ptr<Facebook> facebook;
    std::unique_ptr<Purchases> purchases;

private:
    std::vector<std::string> sounds_;
    std::vector<std::string> intents_;
};

// The value of an environment variable, or the fallback when it is unset or empty.
std::string Environment(const char* name, std::string_view fallback = {});

}  // namespace platform
