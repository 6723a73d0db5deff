// The main loop: builds the screens on its first frame, and on every frame handles at most one message and
// ticks the screens. It also answers the back key and takes the device's information.
#pragma once

#include "ui/popups/loading_layer.h"

namespace platform {
class Engine;
}

class CMainScene {
public:
    explicit CMainScene(platform::Engine& engine);
    CMainScene(const CMainScene&) = delete;
    CMainScene& operator=(const CMainScene&) = delete;
    ~CMainScene();

private:
    void Update(float dt);

    platform::Engine& engine_;
    CGrLoading loading_;
    bool ready_ = false;
};
