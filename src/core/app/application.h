// The client, from launch to exit, on an engine that someone else runs: the window's loop or the driver.
#pragma once

#include <memory>

#include "core/services/ia_listener.h"

namespace platform {
class Engine;
}

class CMainScene;
class LoadingScene;

class CApplication {
public:
    explicit CApplication(platform::Engine& engine);
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;
    ~CApplication();

private:
    platform::Engine& engine_;
    IAListener purchaseListener_;
    std::unique_ptr<LoadingScene> loadingScene_;
    std::unique_ptr<CMainScene> mainScene_;
};
