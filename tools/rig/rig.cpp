#include "rig/rig.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>

#include "core/app/application.h"
#include "core/messages/packet_handler.h"
#include "core/net/connection.h"
#include "core/net/socket.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "standin/table.h"

namespace {

// Real time, not game time: it bounds the waits on the sockets.
constexpr std::chrono::seconds kNetworkPatience{60};
constexpr int kDragSteps = 8;

// Rounds to the nearest frame: 0.5 seconds is 30 frames, and 0.008 seconds is none. The 60 has to
// agree with platform::kFrameSeconds, or Play would last a different time from the one asked for.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * 60));
}

bool HasNews() {
    const CConnection* connection = CSocket::Inst().Connection();
    return connection && connection->GetStatus().HasNews();
}

// Compares the frame counters of both ends. If the server has sent 5 frames and the client has
// received 3, two are still on their way.
bool IsAnythingUnderWay(const standin::Session* session) {
    const CConnection* connection = CSocket::Inst().Connection();
    if (!connection) return false;
    const CConnection::Status client = connection->GetStatus();
    if (client.phase != CConnection::Phase::kOpen) return client.phase == CConnection::Phase::kConnecting;
    // The client can see the connection open before the server has its session, so this moment
    // counts as busy.
    if (!session || !session->IsOpen()) return true;

    const standin::Traffic& server = session->Counted();
    // A full ring takes nothing more until a frame handles some of it, and no frame runs during an
    // Exchange. Without this exception the wait would last until the deadline.
    const bool ringIsFull = client.received - client.handled == CConnection::kRingSize;
    return std::cmp_not_equal(server.framesReceived, client.sent) ||
           (std::cmp_less(client.received, server.framesSent) && !ringIsFull);
}

}  // namespace

// The order of the members matters: the application and the driver use the engine, so they are
// declared after it and destroyed before it. The optional delays the application until `prepare`
// has changed the services it will start with.
struct Rig::Client {
    Client(const platform::EngineOptions& options, const std::function<void(platform::Services&)>& prepare)
        : engine(options) {
        if (prepare) prepare(engine.GetServices());
        application.emplace(engine);
    }

    platform::Engine engine;
    std::optional<CApplication> application;
    drive::Driver driver{engine};
};

Rig::Rig(std::string home, Display display) : home_(std::move(home)), display_(display) {
    // Set before Relaunch, which builds the client that is to connect to this port.
    setenv("TAMBERIN_SERVER", fmt::format("127.0.0.1:{}", server.Port()).c_str(), 1);
    Relaunch();
}

Rig::~Rig() = default;

void Rig::Relaunch(const std::function<void(platform::Services&)>& prepare) {
    // The old client goes first. Assignment alone would build the new one while the old still ran
    // on the same home directory.
    client_.reset();
    client_ = std::make_unique<Client>(
        platform::EngineOptions{.headless = display_ == Display::kHeadless, .writablePath = home_}, prepare);
    // The first frame builds the screens, and the next ones bring the device's answers.
    Driver().Frames(3);
}

platform::Services& Rig::Services() {
    return client_->engine.GetServices();
}

drive::Driver& Rig::Driver() {
    return client_->driver;
}

void Rig::Exchange() {
    const auto deadline = std::chrono::steady_clock::now() + kNetworkPatience;
    for (server.Poll(); IsAnythingUnderWay(server.Client()); server.Poll()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the network never fell quiet");
        std::this_thread::yield();
    }
}

void Rig::RunFrame() {
    Driver().Frames(1);
    Exchange();
}

void Rig::Settle() {
    // Handling a message may send another, hence an exchange after every frame and a fresh look
    // for news.
    Exchange();
    while (HasNews()) RunFrame();
}

void Rig::Animate(double seconds) {
    // The server's clock stands still here, though its messages are still delivered.
    for (int frame = FramesIn(seconds); frame > 0; --frame) RunFrame();
    Settle();
}

void Rig::Play(double seconds) {
    std::ignore = PlayUntil([] { return false; }, seconds);
}

void Rig::Leap(double seconds) {
    server.Advance(seconds);
    client_->engine.Step(static_cast<float>(seconds));
    Settle();
}

bool Rig::PlayUntil(const std::function<bool()>& condition, double seconds) {
    for (int frame = FramesIn(seconds); frame > 0 && !condition(); --frame) {
        // The server moves first and its messages are delivered before the frame, so the client
        // can react to them within the same tick.
        server.Advance(platform::kFrameSeconds);
        Exchange();
        RunFrame();
    }
    // Read before Settle, whose extra frames could make the condition false again.
    const bool reached = condition();
    Settle();
    return reached;
}

bool Rig::AwaitNetwork(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kNetworkPatience;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        server.Poll();
        // A step of zero lets the client handle what has arrived without game time passing.
        client_->engine.Step(0);
        std::this_thread::yield();
    }
    return condition();
}

void Rig::TapAt(platform::Vec2 point) {
    Driver().TouchDown(point);
    Driver().TouchUp(point);
    Settle();
}

void Rig::Drag(platform::Vec2 from, platform::Vec2 to) {
    Driver().TouchDown(from);
    for (int step = 1; step <= kDragSteps; ++step) {
        // Step 8 lands exactly on `to`: a drag from x 0 to x 80 passes 10, 20 and so on up to 80,
        // with a frame after each move.
        Driver().TouchMove(from + (to - from) * (static_cast<float>(step) / kDragSteps));
        RunFrame();
    }
    Driver().TouchUp(to);
    Settle();
}

void Rig::PressBack() {
    Driver().PressBack();
    Settle();
}

void Rig::EnterLobby(const std::string& userName) {
    CSocket::Inst().Start(
        {.mode = LoginMode::kAccount, .userName = userName, .password = "secret", .remember = true});
    Settle();
}

void Rig::Join(GameId game, standin::Company company) {
    CPacketHandler::Inst().RequestJoinGame(server.tables.With(game, company).Id());
    Settle();
}
