/*
 * Starts the resource update and maps its events to one of three reactions: start the main scene,
 * fetch the failed assets again, or do nothing. runInit hands the asset manager a lambda, and its
 * events come back through OnEvent. The storage path and the manifest name are fixed at
 * construction.
 */
#include "core/app/loading_scene.h"

#include "platform/log.h"
#include "platform/services/services.h"

namespace {

constexpr std::string_view kManifestName = "project.manifest";
constexpr int kMostRetries = 4;

std::string StoragePath(const platform::Services& services) {
    return services.files.WritablePath() + "Resources/";
}

}  // namespace

LoadingScene::LoadingScene(platform::Services& services, std::function<void()> startMainScene)
    : startMainScene_(std::move(startMainScene)), assets_(services, kManifestName, StoragePath(services)) {
    platform::Log("[Asset] storegePath = {}", StoragePath(services));
}

void LoadingScene::runInit() {
    assets_.Update([this](platform::UpdateEvent event) { OnEvent(event); });
}

void LoadingScene::OnEvent(platform::UpdateEvent event) {
    using enum platform::UpdateEvent;
    switch (event) {
        case kNoLocalManifest:
        case kManifestDownloadFailed:
        case kManifestParseFailed:
        case kAlreadyUpToDate:
        case kUpdateFinished: return startMainScene_();
        case kUpdateFailed:
            // The counter goes up before the comparison and is not reset, so failures one to four
            // fetch the failed assets again and the fifth starts the main scene.
            if (++failures_ <= kMostRetries) return assets_.DownloadFailedAssets();
            return startMainScene_();
        case kNewVersionFound:
        case kProgress:
        case kAssetUpdated:
        case kAssetFailed:
        case kDecompressionFailed: return;
    }
}
