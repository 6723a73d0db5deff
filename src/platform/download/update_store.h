// The disk's side of a hot update. Downloads wait in a folder of their own until all have arrived; then they
// move into place, and the new manifest is recorded last. What is left to do is always read from the files
// themselves, so an update can be cut off at any moment and taken up again. Once a run has ended, the files
// in place are those that the recorded manifest lists.
//
// It holds no state, and may be used on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/download/manifest.h"

namespace platform {

struct UpdatePlan {
    std::vector<Asset> changed;  // to be moved into place
    std::vector<Asset> absent;   // those of them that have yet to be downloaded
};

class UpdateStore {
public:
    // Both paths end in a slash.
    UpdateStore(std::string packagedRoot, const std::string& storagePath, std::string_view manifestName);

    // The manifest of the last finished update.
    std::optional<Manifest> Recorded() const { return Manifest::Load(recordPath_); }
    bool HasUnfinishedUpdate() const;

    UpdatePlan Plan(const Manifest& wanted) const;
    // False when the contents are not the asset's, or cannot be written.
    bool Keep(const Asset& asset, std::string_view contents) const;
    bool Install(const Manifest& wanted, const std::vector<Asset>& changed) const;
    // For the end of every run, finished or not: puts back the recorded version where a run that was cut off
    // left it otherwise, and removes the drafts of its writes.
    void Settle() const;

private:
    // Files in place that are not listed go back to waiting while an update is unfinished, so that it need
    // not fetch them again; otherwise they are removed.
    void KeepOnly(const std::vector<Asset>& listed) const;

    std::string packagedRoot_;
    std::string storagePath_;
    std::string waitingPath_;
    std::string recordPath_;
    std::string localManifest_;  // as a download
};

}  // namespace platform
