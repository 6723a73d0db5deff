#include "platform/download/update_store.h"

#include <filesystem>
#include <set>
#include <string_view>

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

std::error_code Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    fs::rename(from, to, error);
    return error;
}

// Every file in the folder, and below it when `deep`. A link counts as a file, and is not followed.
std::vector<fs::path> FilesIn(const fs::path& folder, bool deep) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator each(folder, error), end; !error && each != end;
         each.increment(error)) {
        if (!deep) each.disable_recursion_pending();
        std::error_code unreadable;
        if (each->symlink_status(unreadable).type() != fs::file_type::directory)
            files.push_back(each->path());
    }
    return files;
}

// Earlier builds named the draft of the record after it, with a dot and six letters more. Nothing else of
// that name lies beside the record.
bool IsUnmarkedDraft(std::string_view name, std::string_view recordName) {
    constexpr std::size_t kLetters = 6;
    return name.size() == recordName.size() + 1 + kLetters && name.starts_with(recordName) &&
           name[recordName.size()] == '.';
}

// An empty folder where a later version puts a file would stop its install.
void RemoveEmptyFolders(fs::path folder, const std::string& top) {
    std::error_code notEmpty;
    while (folder.native().size() > top.size() && fs::remove(folder, notEmpty)) folder = folder.parent_path();
}

}  // namespace

UpdateStore::UpdateStore(std::string packagedRoot, const std::string& storagePath,
                         std::string_view manifestName)
    : packagedRoot_(std::move(packagedRoot)),
      storagePath_(storagePath),
      waitingPath_(storagePath + "waiting/"),
      recordPath_(storagePath + std::string(manifestName)),
      localManifest_("res/" + std::string(manifestName)) {}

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

    KeepOnly(wanted.assets);
    for (const Asset& asset : changed) {
        const std::string target = storagePath_ + asset.path;
        if (const std::error_code error = Move(waitingPath_ + asset.path, target)) {
            Log("Cannot install {}: {}", target, error.message());
            return false;
        }
    }
    if (!WriteFileAtomically(recordPath_, wanted.text)) return false;
    fs::remove_all(waitingPath_, ignored);
    return true;
}

void UpdateStore::Settle() const {
    const std::string recordName = fs::path(recordPath_).filename().native();
    for (const fs::path& file : FilesIn(storagePath_, false)) {
        const std::string name = file.filename().native();
        std::error_code ignored;
        if (IsDraft(name) || IsUnmarkedDraft(name, recordName)) fs::remove(file, ignored);
    }
    for (const fs::path& file : FilesIn(waitingPath_, true)) {
        std::error_code ignored;
        if (IsDraft(file.filename().native())) fs::remove(file, ignored);
    }
    const std::optional<Manifest> recorded = Recorded();
    if (!recorded) return KeepOnly({});
    KeepOnly(recorded->assets);
    // A cut-off install may have taken away files of the recorded version; they wait, and come back.
    for (const Asset& asset : recorded->assets) {
        const std::string placed = storagePath_ + asset.path;
        const std::string waiting = waitingPath_ + asset.path;
        if (!Exists(placed) && Holds(waiting, asset)) Move(waiting, placed);
    }
}

// A download that the version in place does not list would go on hiding the packaged file.
void UpdateStore::KeepOnly(const std::vector<Asset>& listed) const {
    std::set<std::string_view> kept;
    for (const Asset& asset : listed) kept.insert(asset.path);
    // One put there by hand turns the update on, as a packaged one does.
    kept.insert(localManifest_);
    const bool unfinished = HasUnfinishedUpdate();
    const std::string placed = storagePath_ + "res";
    for (const fs::path& file : FilesIn(placed, true)) {
        const std::string name = file.native().substr(storagePath_.size());
        if (kept.contains(name)) continue;
        const std::string waiting = waitingPath_ + name;
        const bool putBack = unfinished && !Exists(waiting) && !Move(file, waiting);
        std::error_code ignored;
        if (!putBack) fs::remove(file, ignored);
        RemoveEmptyFolders(file.parent_path(), placed);
    }
}

}  // namespace platform
