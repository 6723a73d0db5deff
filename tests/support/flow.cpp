#include "support/flow.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "core/app/application.h"
#include "core/messages/packet_handler.h"
#include "core/net/connection.h"
#include "core/net/socket.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "standin/table.h"

namespace {

constexpr std::chrono::seconds kNetworkPatience{60};
constexpr int kLongestPopIn = 30;  // frames
constexpr int kDragSteps = 8;

int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * 60));
}

bool HasNews() {
    const CConnection* connection = CSocket::Inst().Connection();
    return connection && connection->GetStatus().HasNews();
}

bool IsAnythingUnderWay(const standin::Session* session) {
    const CConnection* connection = CSocket::Inst().Connection();
    if (!connection) return false;
    const CConnection::Status client = connection->GetStatus();
    if (client.phase != CConnection::Phase::kOpen) return client.phase == CConnection::Phase::kConnecting;
    if (!session || !session->IsOpen()) return true;

    const standin::Traffic& server = session->Counted();
    const bool ringIsFull = client.received - client.handled == CConnection::kRingSize;
    return std::cmp_not_equal(server.framesReceived, client.sent) ||
           (std::cmp_less(client.received, server.framesSent) && !ringIsFull);
}

}  // namespace

struct Flow::Client {
    Client(const std::string& home, const std::function<void(platform::Services&)>& prepare)
        : engine({.headless = true, .writablePath = home}) {
        if (prepare) prepare(engine.GetServices());
        application.emplace(engine);
    }
    ~Client() { EXPECT_THAT(driver.Missing(), testing::IsEmpty()); }

    platform::Engine engine;
    std::optional<CApplication> application;
    drive::Driver driver{engine};
};

Flow::Flow() {
    setenv("TAMBERIN_SERVER", fmt::format("127.0.0.1:{}", server.Port()).c_str(), 1);
    Relaunch();
}

Flow::~Flow() = default;

void Flow::Relaunch(const std::function<void(platform::Services&)>& prepare) {
    client_.reset();
    client_ = std::make_unique<Client>(home_.Path(), prepare);
    // The first frame builds the screens, and the next ones bring the device's answers.
    Driver().Frames(3);
}

platform::Services& Flow::Services() {
    return client_->engine.GetServices();
}

drive::Driver& Flow::Driver() {
    return client_->driver;
}

void Flow::Exchange() {
    const auto deadline = std::chrono::steady_clock::now() + kNetworkPatience;
    for (server.Poll(); IsAnythingUnderWay(server.Client()); server.Poll()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the network never fell quiet");
        std::this_thread::yield();
    }
}

void Flow::RunFrame() {
    Driver().Frames(1);
    Exchange();
}

void Flow::Settle() {
    Exchange();
    while (HasNews()) RunFrame();
}

void Flow::Animate(double seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame) RunFrame();
    Settle();
}

void Flow::Play(double seconds) {
    std::ignore = PlayUntil([] { return false; }, seconds);
}

bool Flow::PlayUntil(const std::function<bool()>& condition, double seconds) {
    for (int frame = FramesIn(seconds); frame > 0 && !condition(); --frame) {
        server.Advance(platform::kFrameSeconds);
        Exchange();
        RunFrame();
    }
    const bool reached = condition();
    Settle();
    return reached;
}

bool Flow::AwaitNetwork(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kNetworkPatience;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        server.Poll();
        client_->engine.Step(0);
        std::this_thread::yield();
    }
    return condition();
}

void Flow::Tap(std::string_view path) {
    std::optional<drive::FoundNode> before;
    for (int frame = 0; frame < kLongestPopIn; ++frame) {
        RunFrame();
        const std::optional<drive::FoundNode> now = Driver().Find(path);
        if (before && now && before->center == now->center) break;
        before = now;
    }
    EXPECT_TRUE(Driver().Tap(path)) << "nothing to tap at " << path;
    Settle();
}

void Flow::TapAt(platform::Vec2 point) {
    Driver().TouchDown(point);
    Driver().TouchUp(point);
    Settle();
}

void Flow::Drag(platform::Vec2 from, platform::Vec2 to) {
    Driver().TouchDown(from);
    for (int step = 1; step <= kDragSteps; ++step) {
        Driver().TouchMove(from + (to - from) * (static_cast<float>(step) / kDragSteps));
        RunFrame();
    }
    Driver().TouchUp(to);
    Settle();
}

void Flow::Type(std::string_view path, std::string_view text) {
    Tap(path);
    EXPECT_TRUE(Driver().Type(text)) << path << " is no text field";
    Settle();
}

void Flow::PressBack() {
    Driver().PressBack();
    Settle();
}

void Flow::LogIn(const std::string& userName) {
    CSocket::Inst().Start(
        {.mode = LoginMode::kAccount, .userName = userName, .password = "secret", .remember = true});
    Settle();
    Sent();
}

void Flow::JoinTable(GameId game, standin::Company company) {
    LogIn();
    CPacketHandler::Inst().RequestJoinGame(server.tables.With(game, company).Id());
    Settle();
    Sent();
}

bool Flow::IsShown(std::string_view path) {
    return Driver().Find(path).has_value();
}

bool Flow::IsEnabled(std::string_view path) {
    const std::optional<drive::FoundNode> node = Driver().Find(path);
    return node && node->enabled;
}

std::string Flow::TextOf(std::string_view path) {
    const std::optional<drive::FoundNode> node = Driver().Find(path);
    return node ? node->text : "(not shown)";
}

testing::AssertionResult Flow::Shows(std::string_view text) {
    const std::vector<std::string> texts = Driver().Texts();
    return testing::AssertionResult(std::ranges::find(texts, text) != texts.end())
           << fmt::format("the screen shows: {}", fmt::join(texts, " | "));
}

void Flow::Push(const Wire& message) {
    CPacket packet(message.type);
    for (const std::uint8_t byte : message.body) packet.WriteByte(byte);
    server.Push(packet);
    Settle();
}

std::vector<Wire> Flow::Sent() {
    Exchange();
    std::vector<Wire> sent;
    for (; requestsSeen_ < server.Requests().size(); ++requestsSeen_) {
        const CPacket& request = server.Requests()[requestsSeen_];
        sent.emplace_back(request.Type()).body.assign(request.Body().begin(), request.Body().end());
    }
    return sent;
}

void Flow::ScriptTable(GameId game, const std::vector<int>& otherChairs, int myChair, int stage) {
    if (!CSocket::Inst().Connection()) LogIn();
    Push(Wire(56).Int(0, static_cast<int>(game), 0, 6, 77, stage, 0).Double(1000).Int(0, 0, 0));
    for (const int chair : otherChairs) Push(PlayerJoins(IdOf(chair), chair));
    Push(PlayerJoins(kMyId, myChair));
}

Wire Flow::PlayerJoins(int userId, int chair, bool isHost, bool isBanker) {
    const bool watching = chair == standin::kNoChair;
    Wire message(57);
    message.Int(userId, 0, chair, isHost, watching, isBanker, /*experience*/ 50).Double(100'000);
    message.Text(fmt::format("user{}", userId), 30).Int(1).Text(fmt::format("Ghế {}", chair), 30);
    return message.Text("", 256).Int(1);
}
