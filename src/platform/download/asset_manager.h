// The hot update: fetches the published manifest, downloads the files that differ from ours and puts them in
// place. Events arrive on the main thread; the network and the disk are waited for on others.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/download/http_client.h"
#include "platform/download/update_store.h"
#include "platform/services/worker.h"

namespace platform {

class Services;

enum class UpdateEvent {
    // Each of these ends a run.
    kNoLocalManifest,
    kManifestDownloadFailed,
    kManifestParseFailed,
    kAlreadyUpToDate,
    kUpdateFinished,
    kUpdateFailed,
    // These come on the way.
    kNewVersionFound,
    kProgress,  // one more file has been dealt with, well or badly
    kAssetUpdated,
    kAssetFailed,
    kDecompressionFailed,
};

class AssetManager {
public:
    // It must not destroy the manager.
    using Listener = std::function<void(UpdateEvent event)>;

    // `manifestName` is a resource; without it there is no local manifest. `storagePath` ends in a slash.
    AssetManager(Services& services, std::string_view manifestName, const std::string& storagePath);

    // Without a local manifest the listener hears so at once.
    void Update(Listener listener);
    // Runs again after kUpdateFailed, for what is still lacking.
    void DownloadFailedAssets() { StartRun(); }

private:
    void OnManifest(HttpResponse response, const std::string& localVersion);
    void StartRun();
    void Advance();
    void OnDownloaded(const Asset& asset, HttpResponse response);
    void OnAssetDone(const Asset& asset, bool kept);
    void Install();
    void End(UpdateEvent event);

    // Neither calls back once the manager is gone.
    void Fetch(HttpRequest request, HttpClient::Callback then);
    template <typename Work, typename Then>
    void InBackground(Work work, Then then);

    Services& services_;
    const UpdateStore store_;
    Listener listener_;
    std::optional<Manifest> local_;
    Manifest remote_;

    // The current run.
    UpdatePlan plan_;
    std::size_t started_ = 0;
    int running_ = 0;
    bool failed_ = false;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
    Worker worker_;  // last, so that its tasks end before what they read
};

}  // namespace platform
