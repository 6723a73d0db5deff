/*
 * Starts the client and takes it down. The loading scene runs first and creates the main scene
 * through a callback, while purchases are set up beside it.
 */
#include "core/app/application.h"

#include "core/app/loading_scene.h"
#include "core/app/main_scene.h"
#include "core/messages/packet_handler.h"
#include "core/net/socket.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "ui/gui.h"

CApplication::CApplication(platform::Engine& engine) : engine_(engine) {
    loadingScene_ = std::make_unique<LoadingScene>(
        engine_.GetServices(), [this] { mainScene_ = std::make_unique<CMainScene>(engine_); });
    loadingScene_->runInit();
    platform::Purchases& store = *engine_.GetServices().purchases;
    // The listener is in place before Init, so it can hear whatever the store reports from the
    // start.
    store.SetListener(&purchaseListener_);
    store.Init();
}

CApplication::~CApplication() {
    engine_.GetServices().purchases->SetListener(nullptr);
    // The main scene goes while the shared objects still exist, and they are released after it.
    mainScene_.reset();
    CSocket::Release();
    CGlobal::Release();
    CGui::Release();
    CPacketHandler::Release();
    CLobby::Release();
}
