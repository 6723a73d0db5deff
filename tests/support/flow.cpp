/*
 * Turns the steps of a test into calls on the rig. The player's actions go through Driver() and
 * end in Settle(), while the questions about the screen read whatever Driver() finds at that
 * moment. For the wire, Push hands packets to `server`, and Sent reads the server's request list
 * from requestsSeen_ on. LogIn and JoinTable call Sent as well, to move that position past their
 * own requests.
 */
#include "support/flow.h"

#include "core/net/socket.h"

namespace {

constexpr int kLongestPopIn = 30;  // frames

}  // namespace

// TempFolder stands before Rig among the bases, so the folder exists when Rig gets its path and
// goes only after Rig is destroyed.
Flow::Flow() : Rig(TempFolder::Path()) {}

Flow::~Flow() {
    EXPECT_THAT(Driver().Missing(), testing::IsEmpty());
}

void Flow::LogIn(const std::string& userName) {
    EnterLobby(userName);
    // The result is dropped on purpose: the call moves requestsSeen_ past the login's requests.
    Sent();
}

void Flow::JoinTable(GameId game, standin::Company company) {
    LogIn();
    Join(game, company);
    Sent();
}

void Flow::Tap(std::string_view path) {
    std::optional<drive::FoundNode> before;
    // Stops once two frames in a row give the same centre, so a node at rest costs two frames. A
    // node that never appears costs all 30, and then the tap fails.
    for (int frame = 0; frame < kLongestPopIn; ++frame) {
        RunFrame();
        const std::optional<drive::FoundNode> now = Driver().Find(path);
        if (before && now && before->center == now->center) break;
        before = now;
    }
    EXPECT_TRUE(Driver().Tap(path)) << "nothing to tap at " << path;
    Settle();
}

void Flow::Type(std::string_view path, std::string_view text) {
    Tap(path);
    EXPECT_TRUE(Driver().Type(text)) << path << " is no text field";
    Settle();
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

platform::Vec2 Flow::CenterOf(std::string_view path) {
    if (const auto node = Driver().Find(path)) return node->center;
    ADD_FAILURE() << "nothing is shown at " << path;
    return {};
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
    // A test can script several tables in a row, and only the first one logs in.
    if (!CSocket::Inst().Connection()) LogIn();
    Push(Wire(56).Int(0, static_cast<int>(game), 0, 6, 77, stage, 0).Double(1000).Int(0, 0, 0));
    for (const int chair : otherChairs) Push(PlayerJoins(IdOf(chair), chair));
    Push(PlayerJoins(kMyId, myChair));
}

Wire Flow::PlayerJoins(int userId, int chair, bool isHost, bool isBanker) {
    // The flag follows from the chair, so a caller cannot seat a player and call him a watcher.
    const bool watching = chair == standin::kNoChair;
    Wire message(57);
    message.Int(userId, 0, chair, isHost, watching, isBanker, /*experience*/ 50).Double(100'000);
    message.Text(fmt::format("user{}", userId), 30).Int(1).Text(fmt::format("Ghế {}", chair), 30);
    return message.Text("", 256).Int(1);
}
