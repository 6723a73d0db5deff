// Brings the resources up to date before the main scene starts. However the update ends, the game goes on.
//
// The stage stays empty meanwhile, so nothing is loaded that a download would replace.
#pragma once

#include <functional>

#include "platform/download/asset_manager.h"

class LoadingScene {
public:
    LoadingScene(platform::Services& services, std::function<void()> startMainScene);

    // Without a local manifest the main scene has started when this returns.
    void runInit();

private:
    void OnEvent(platform::UpdateEvent event);

    std::function<void()> startMainScene_;
    platform::AssetManager assets_;
    int failures_ = 0;
};
