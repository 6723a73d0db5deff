/*
 * Ties the game to the engine for as long as the scene lives. The constructor shows the loading
 * layer and registers the device, back key and frame handlers, and the destructor takes them back.
 * Messages and screens then advance from the frame handler.
 */
#include "core/app/main_scene.h"

#include "core/messages/packet_handler.h"
#include "core/net/socket.h"
#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services/services.h"
#include "ui/gui.h"

namespace {

constexpr auto kDeviceInfoCallback = "OnNativeGetDeviceInfo";

void OnNativeGetDeviceInfo(const platform::Json& info) {
    CGlobal& global = CGlobal::Inst();
    global.deviceId = info["DeviceId"].AsString();
    global.deviceName = info["DeviceName"].AsString();
    platform::Log("DeviceId = {}", global.deviceId);
    platform::Log("DeviceName = {}", global.deviceName);
}

void OnBackKey() {
    const CGlobal& global = CGlobal::Inst();
    CGui& gui = CGui::Inst();
    if (global.screenState == ScreenState::kLobby) return gui.AskToLogOut();

    const CGameLogic* table = global.Logic();
    if (!table) return;
    // A viewer may leave at once, and a player between rounds too. During a round the player is
    // told to wait.
    if (table->viewer || !table->IsRoundRunning()) {
        gui.AskToLeaveTable();
    } else {
        gui.ShowPopupOk("Xin chờ ván chơi kết thúc");
    }
}

}  // namespace

CMainScene::CMainScene(platform::Engine& engine) : engine_(engine), loading_(engine.GetStage()) {
    loading_.Show();
    engine_.GetServices().bridge.AddCallback(kDeviceInfoCallback, OnNativeGetDeviceInfo);
    engine_.SetBackKeyHandler(OnBackKey);
    engine_.SetFrameHandler([this](float dt) { Update(dt); });
}

CMainScene::~CMainScene() {
    // The frame handler holds a bare pointer to this scene, so it must not stay registered once
    // the scene is gone.
    engine_.SetFrameHandler({});
    engine_.SetBackKeyHandler({});
    engine_.GetServices().bridge.RemoveCallback(kDeviceInfoCallback);
}

void CMainScene::Update(float dt) {
    // std::exchange returns the old value, so this branch runs on the first frame and is skipped
    // later.
    if (!std::exchange(ready_, true)) {
        loading_.Hide();
        CGui::Inst().Initialize(engine_.GetStage());
    }
    // Messages come before the tick, so the screens' tick already sees the state that this frame's
    // message left.
    CSocket::Inst().ProcessQueue();
    CGui::Inst().OnFrame(dt);
}
