/*
 * Runs an update as a chain of callbacks: the published manifest, a plan of what differs, a few
 * downloads at a time, the install, and a clean-up before the closing event. Network and disk work
 * happens elsewhere and its results come back through the main queue, so the state of the run
 * changes on one thread and needs no lock. Advance is the hub to which each finished file returns.
 * A run with a failed file installs nothing, but the files it stored stay waiting for the next
 * run.
 */
#include "platform/download/asset_manager.h"

#include "platform/log.h"
#include "platform/services/services.h"

namespace platform {
namespace {

constexpr std::size_t kLargestManifest = 4 << 20;
constexpr std::chrono::seconds kManifestTimeLimit{15};
constexpr std::chrono::minutes kAssetTimeLimit{5};
constexpr int kDownloadsAtOnce = 4;

}  // namespace

AssetManager::AssetManager(Services& services, std::string_view manifestName, const std::string& storagePath)
    : services_(services), store_(services.files.PackagedRoot(), storagePath, manifestName) {
    const std::string packaged = services.files.Resolve(manifestName);
    if (packaged.empty()) return;
    // The recorded manifest goes before the one just resolved, which serves only while nothing is
    // recorded.
    local_ = store_.Recorded();
    if (!local_) local_ = Manifest::Load(packaged);
}

void AssetManager::Fetch(HttpRequest request, HttpClient::Callback then) {
    services_.http.Get(std::move(request),
                       [alive = std::weak_ptr(alive_), then = std::move(then)](HttpResponse response) {
                           // The weak pointer expires with the manager, so a late answer is
                           // dropped instead of reaching members that are gone.
                           if (!alive.expired()) then(std::move(response));
                       });
}

template <typename Work, typename Then>
void AssetManager::InBackground(Work work, Then then) {
    // The work itself has no such check and may use the manager, whose worker ends first. Only the
    // result is checked, once it is back on the main queue.
    worker_.Post([&queue = services_.mainQueue, alive = std::weak_ptr(alive_), work = std::move(work),
                  then = std::move(then)] {
        queue.Post([alive, then, result = work()] {
            if (!alive.expired()) then(result);
        });
    });
}

void AssetManager::Update(Listener listener) {
    listener_ = std::move(listener);
    if (!local_) return listener_(UpdateEvent::kNoLocalManifest);
    Fetch({local_->manifestUrl, kLargestManifest, kManifestTimeLimit},
          [this, version = local_->version](HttpResponse response) {
              OnManifest(std::move(response), version);
          });
}

void AssetManager::OnManifest(HttpResponse response, const std::string& localVersion) {
    if (!response.IsOk()) return End(UpdateEvent::kManifestDownloadFailed);
    std::optional<Manifest> published = Manifest::Parse(std::move(response.body));
    if (!published) return End(UpdateEvent::kManifestParseFailed);
    remote_ = std::move(*published);
    // An update that was cut off and then withdrawn may have replaced files of the recorded version.
    if (remote_.version == localVersion && !store_.HasUnfinishedUpdate()) {
        return End(UpdateEvent::kAlreadyUpToDate);
    }
    // This is also sent for the version we already have, when an unfinished update has to be
    // completed.
    listener_(UpdateEvent::kNewVersionFound);
    StartRun();
}

void AssetManager::StartRun() {
    // Planning reads and hashes files, so it runs in the background. On a repeated run it finds
    // what was already stored, and only the rest is downloaded.
    InBackground([this] { return store_.Plan(remote_); },
                 [this](const UpdatePlan& plan) {
                     plan_ = plan;
                     started_ = 0;
                     failed_ = false;
                     Advance();
                 });
}

void AssetManager::Advance() {
    // With ten absent files the first call starts four; each one that is done frees a place for
    // the next. The count may follow the Fetch because the answer comes in a later frame. With
    // nothing absent, the code goes straight on to the install.
    for (; running_ < kDownloadsAtOnce && started_ < plan_.absent.size(); ++running_) {
        const Asset& asset = plan_.absent[started_++];
        Fetch({remote_.UrlOf(asset), asset.size, kAssetTimeLimit},
              [this, asset](HttpResponse response) { OnDownloaded(asset, std::move(response)); });
    }
    if (running_ > 0) return;
    if (failed_) return End(UpdateEvent::kUpdateFailed);
    Install();
}

void AssetManager::OnDownloaded(const Asset& asset, HttpResponse response) {
    if (response.error == HttpResponse::Error::kBadCompression) listener_(UpdateEvent::kDecompressionFailed);
    // The player would otherwise wait for a silent server once for every file.
    if (response.error == HttpResponse::Error::kTimedOut) started_ = plan_.absent.size();
    if (!response.IsOk()) return OnAssetDone(asset, false);
    // The file holds its place among the four until it is checked and stored, which also bounds
    // the bodies kept in memory.
    InBackground([this, asset, body = std::move(response.body)] { return store_.Keep(asset, body); },
                 [this, asset](bool kept) { OnAssetDone(asset, kept); });
}

void AssetManager::OnAssetDone(const Asset& asset, bool kept) {
    --running_;
    if (!kept) {
        failed_ = true;
        Log("Cannot update {}", asset.path);
    }
    listener_(kept ? UpdateEvent::kAssetUpdated : UpdateEvent::kAssetFailed);
    listener_(UpdateEvent::kProgress);
    Advance();
}

void AssetManager::Install() {
    // It takes the changed files, not just the absent ones, because some may have been waiting
    // since an earlier run.
    InBackground([this] { return store_.Install(remote_, plan_.changed); },
                 [this](bool installed) {
                     End(installed ? UpdateEvent::kUpdateFinished : UpdateEvent::kUpdateFailed);
                 });
}

// However the run ended, even when a kill cut off an earlier one, the files in use are the recorded
// version's.
void AssetManager::End(UpdateEvent event) {
    InBackground(
        [this, event] {
            store_.Settle();
            return event;
        },
        [this](UpdateEvent ended) {
            // Resolved paths are forgotten before the listener hears of the end, so that what it
            // loads then is looked up afresh.
            services_.files.ForgetResolved();
            listener_(ended);
        });
}

}  // namespace platform
