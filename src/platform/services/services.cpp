/*
 * Works out the two root folders, then builds the services on top of them. Explicit options win
 * over environment variables, and those over built-in defaults. A headless run also puts recorders
 * on audio and the bridge, whose lists are emptied each time they are taken.
 */
#include "platform/services/services.h"

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string PackagedRoot(const ServiceOptions& options) {
    if (!options.packagedRoot.empty()) return options.packagedRoot;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path();
}

std::string WritablePath(const ServiceOptions& options) {
    if (!options.writablePath.empty()) return options.writablePath;
    // TAMBERIN_HOME names the folder itself, while the XDG folder gets "tamberin" appended.
    const std::string dataFolder = Environment("XDG_DATA_HOME", Environment("HOME", ".") + "/.local/share");
    const fs::path home = Environment("TAMBERIN_HOME", dataFolder + "/tamberin");
    // The path also names the keyring's entry, so one folder gets one spelling.
    std::error_code error;
    // With HOME unset and /srv/game as the current folder, "./.local/share/tamberin" becomes
    // "/srv/game/.local/share/tamberin". Symbolic links are not resolved.
    const fs::path absolute = fs::absolute(home, error);
    return (error ? home : absolute).lexically_normal();
}

}  // namespace

// Members are initialised in the order of their declaration in the class, so the queue and `files`
// must stay declared ahead of the members built from them.
Services::Services(const ServiceOptions& options)
    : files(PackagedRoot(options), WritablePath(options)),
      audio(files, options.headless),
      store(files.WritablePath() + "settings.json"),
      bridge(mainQueue, store),
      credentials(options.headless && !options.keyring
                      ? MakeMemoryCredentials(mainQueue)
                      : MakeKeyringCredentials(mainQueue, files.WritablePath())),
      facebook(MakeDesktopFacebook(mainQueue, Environment("TAMBERIN_FACEBOOK_TOKEN"))),
      purchases(MakeDesktopPurchases(mainQueue)) {
    if (!options.headless) return;
    audio.SetObserver([this](std::string_view name) { sounds_.emplace_back(name); });
    bridge.SetOpener([this](const std::string& link) { intents_.push_back(link); });
}

std::vector<std::string> Services::TakeSounds() {
    return std::exchange(sounds_, {});
}

std::vector<std::string> Services::TakeIntents() {
    return std::exchange(intents_, {});
}

std::string Environment(const char* name, std::string_view fallback) {
    const char* value = std::getenv(name);
    return std::string(value && *value ? value : fallback);
}

}  // namespace platform
