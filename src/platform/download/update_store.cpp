#include "platform/download/update_store.h"

#include <filesystem>
#include <set>

#include "platform/log.h"
#include "platform/services/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
    std::error_code unreadable;
    return fs::exists(path, unreadable);
}

bool Holds(const std::string& path, const Asset& asset) {
    const std::optional<std::string> contents = ReadFile(path);
    return contents && asset.Matches(*contents);
}

bool Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    fs::rename(from, to, error);
    if (error) Log("Cannot install {}: {}", to.string(), error.message());
    return !error;
}

}  // namespace

UpdateStore::UpdateStore(std::string packagedRoot, const std::string& storagePath,
                         std::string_view manifestName)
    : packagedRoot_(std::move(packagedRoot)),
      storagePath_(storagePath),
      waitingPath_(storagePath + "waiting/"),
      recordPath_(storagePath + std::string(manifestName)) {}

bool UpdateStore::HasUnfinishedUpdate() const {
    return Exists(waitingPath_);
}

UpdatePlan UpdateStore::Plan(const Manifest& wanted) const {
    UpdatePlan plan;
    for (const Asset& asset : wanted.assets) {
        const std::string downloaded = storagePath_ + asset.path;
        if (Holds(Exists(downloaded) ? downloaded : packagedRoot_ + asset.path, asset)) continue;
        plan.changed.push_back(asset);
        if (!Holds(waitingPath_ + asset.path, asset)) plan.absent.push_back(asset);
    }
    return plan;
}

bool UpdateStore::Keep(const Asset& asset, std::string_view contents) const {
    return asset.Matches(contents) && WriteFileAtomically(waitingPath_ + asset.path, contents);
}

bool UpdateStore::Install(const Manifest& wanted, const std::vector<Asset>& changed) const {
    // The folder marks the update as unfinished, even one that only removes files.
    std::error_code ignored;
    fs::create_directories(waitingPath_, ignored);

    RemoveUnlisted(wanted);
    for (const Asset& asset : changed) {
        if (!Move(waitingPath_ + asset.path, storagePath_ + asset.path)) return false;
    }
    if (!WriteFileAtomically(recordPath_, wanted.text)) return false;
    fs::remove_all(waitingPath_, ignored);
    return true;
}

// A download that the new version no longer has would go on hiding the packaged file.
void UpdateStore::RemoveUnlisted(const Manifest& wanted) const {
    const std::optional<Manifest> recorded = Recorded();
    if (!recorded) return;
    std::set<std::string_view> listed;
    for (const Asset& asset : wanted.assets) listed.insert(asset.path);
    for (const Asset& asset : recorded->assets) {
        std::error_code ignored;
        if (!listed.contains(asset.path)) fs::remove(storagePath_ + asset.path, ignored);
    }
}

}  // namespace platform
