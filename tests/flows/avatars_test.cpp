/*
 * Runs the avatar download queue against a local HTTP server, through the real screens and on its
 * own. The fixture's web serves generated pictures, whose sizes differ so that a test can tell
 * which one arrived. Two managers are in play: screen tests use the one inside CGui, while the
 * others add addresses to the fixture's queue and look the picture up by the same address.
 * Downloads need pumping, so tests wait through Await, which polls the server and loops the queue
 * until a condition holds.
 */
#include "core/state/lobby.h"
#include "platform/engine.h"
#include "platform/render/thumbnail.h"
#include "platform/scene/sprite.h"
#include "platform/services/services.h"
#include "support/flow.h"
#include "support/http_server.h"
#include "ui/avatar_manager.h"
#include "ui/gui.h"

namespace {

using namespace std::string_literals;
using platform::Size;
using testing::ElementsAre;
using testing::IsEmpty;

// A flat grey JPEG file. Its data may end early, so a few bytes make a picture of any size.
std::string Jpeg(int width, int height) {
    // High byte first: 600 becomes 0x02 0x58. Height is written before width further down.
    const auto twoBytes = [](int value) { return std::string{char(value >> 8), char(value)}; };
    // The s suffix matters throughout: without it a literal would end at its first zero byte.
    const std::string oneCode = "\x01"s + std::string(16, '\0');
    return "\xff\xd8\xff\xdb\0\x43\0"s + std::string(64, '\1') + "\xff\xc0\0\x0b\x08"s + twoBytes(height) +
           twoBytes(width) + "\x01\x01\x11\0\xff\xc4\0\x26\0"s + oneCode + "\x10" + oneCode +
           "\xff\xda\0\x08\x01\x01\0\0\x3f\0\0\xff\xd9"s;
}

// The sizes of the downloaded pictures on screen, which tell them apart.
void CollectDownloaded(const platform::Node& node, std::vector<Size>& sizes) {
    // The cast gives null for other node types, so the name test must come before the pointer is
    // used. Whatever is named AvatarPicture has to be a Sprite.
    const auto* sprite = dynamic_cast<const platform::Sprite*>(&node);
    if (node.Name() == "AvatarPicture" && node.IsShown() && sprite->GetPicture().Name().empty()) {
        // The profile has the large one.
        EXPECT_THAT(node.GetSize(), testing::AnyOf(Size{80, 80}, Size{180, 180}));
        // The picture's own size, not the node's: a 120 by 120 picture may fill an 80 by 80 node.
        sizes.push_back(sprite->GetPicture().GetSize());
    }
    for (const platform::NodePtr& child : node.Children()) CollectDownloaded(*child, sizes);
}

class Avatars : public Flow {
protected:
    Avatars() {
        web.Serve("/wide", Jpeg(160, 120));
        // Portrait, where /wide is landscape. Pictures are expected cut to a square on the shorter
        // side: 160 by 120 gives 120, and 30 by 40 gives 30.
        web.Serve("/png", platform::MakeThumbnail(Jpeg(30, 40), 100));
    }

    static std::vector<Size> Downloaded() {
        std::vector<Size> sizes;
        CollectDownloaded(platform::Engine::Get().GetStage(), sizes);
        return sizes;
    }

    // Polling the server and looping the queue inside the condition lets both ends advance in one
    // thread.
    bool Await(const std::function<bool()>& condition) {
        return AwaitNetwork([&] {
            web.Poll();
            queue.Loop();
            return condition();
        });
    }

    bool AwaitPicture(const char* path) {
        return Await([&] { return bool(queue.GetImageByName(web.Url(path))); });
    }

    void LogInWith(const std::string& userName, const char* path) {
        server.accounts.AddPerson(userName, 1000).avatarUrl = web.Url(path);
        LogIn(userName);
    }

    // Puts a player with this picture on chair 1, replacing whoever sat there. The standard join
    // message ends in a 256-byte address and a 4-byte number, so those 260 bytes are cut off and
    // written anew.
    void Seat(int userId, const char* path) {
        Wire joins = PlayerJoins(userId, 1);
        joins.body.resize(joins.body.size() - 256 - 4);
        Push(joins.Text(web.Url(path), 256).Int(1));
    }

    HttpServer web;
    CGrAvatarManager queue{std::chrono::seconds(2)};
};

TEST_F(Avatars, EachAccountHasItsOwnPictureInTheLobbyAndTheProfile) {
    LogInWith("lan", "/wide");
    EXPECT_TRUE(IsShown("AvatarPicture"));
    ASSERT_TRUE(Await([] { return !Downloaded().empty(); }));
    EXPECT_THAT(Downloaded(), ElementsAre(Size{120, 120}));
    Tap("LobbyAvatar/Panel1");
    // There is no wait after the tap: the profile must show the picture the lobby already has.
    EXPECT_THAT(Downloaded(), ElementsAre(Size{120, 120}, Size{120, 120}));

    CGui::Inst().LogOut();
    LogInWith("mai", "/png");
    EXPECT_THAT(Downloaded(), IsEmpty());
    EXPECT_FALSE(CGui::Inst().Avatars().GetImageByName(web.Url("/wide")));
    ASSERT_TRUE(Await([] { return !Downloaded().empty(); }));
    EXPECT_THAT(Downloaded(), ElementsAre(Size{30, 30}));
}

TEST_F(Avatars, ASeatShowsOnlyThePictureOfWhoSitsThereNow) {
    ScriptTable(GameId::kTienLen, {}, 0);
    Seat(301, "/wide");
    ASSERT_TRUE(Await([] { return !Downloaded().empty(); }));

    Seat(302, "/png");
    EXPECT_THAT(Downloaded(), IsEmpty());
    Seat(303, "/absent");
    // Waiting for the request itself keeps the next check from passing merely because nothing had
    // been tried yet.
    ASSERT_TRUE(Await([&] { return web.WasAskedFor("/absent"); }));
    EXPECT_THAT(Downloaded(), IsEmpty());

    // Shown at once, without a wait: /png was loaded although its player had already left the
    // chair.
    Seat(302, "/png");
    EXPECT_THAT(Downloaded(), ElementsAre(Size{30, 30}));
}

TEST_F(Avatars, BadOnesGiveNoPictureAndMakeWayInOrder) {
    const std::string file = Services().files.WritablePath() + "picture.jpg";
    platform::WriteFileAtomically(file, Jpeg(8, 8));
    web.Serve("/404", Jpeg(8, 8), 404);
    web.Serve("/text", "<html>");
    web.Serve("/cut", platform::MakeThumbnail(Jpeg(8, 8), 8).substr(0, 40));
    web.Serve("/bytes", Jpeg(8, 8) + std::string(5 << 20, '\0'));
    // A tiny file that claims 64 million pixels, so its length alone can't give it away.
    web.Serve("/pixels", Jpeg(8000, 8000));
    web.Hold("/silent");
    web.Serve("/large", Jpeg(600, 300));

    std::vector<std::string> paths{"/404", "/text", "/cut", "/bytes", "/pixels", "/silent"};
    // These two never reach the server, which is why they are missing from paths and from the
    // expected requests.
    std::vector<std::string> bad{"", "file://" + file};
    for (const std::string& path : paths) bad.push_back(web.Url(path));
    for (const std::string& url : bad) queue.Add(url);
    queue.Add(web.Url("/large"));
    ASSERT_TRUE(AwaitPicture("/large"));
    // The 600 by 300 picture is cut to a square and held to 256 a side.
    EXPECT_EQ(queue.GetImageByName(web.Url("/large")).GetSize(), (Size{256, 256}));
    paths.push_back("/large");
    EXPECT_EQ(web.TakeRequests(), paths);

    for (const std::string& url : bad) {
        EXPECT_FALSE(queue.GetImageByName(url)) << url;
        // Adding a failed address again must not cause a second request: only /png is asked for
        // below.
        queue.Add(url);
    }
    queue.Add(web.Url("/png"));
    ASSERT_TRUE(AwaitPicture("/png"));
    EXPECT_THAT(web.TakeRequests(), ElementsAre("/png"));
}

TEST_F(Avatars, EmptyingTheQueueDropsTheRunningDownload) {
    web.Hold("/slow");
    queue.Add(web.Url("/slow"));
    queue.Add(web.Url("/wide"));
    ASSERT_TRUE(Await([&] { return web.WasAskedFor("/slow"); }));

    queue.Clear();
    // The held address now has an answer, yet the cleared download must not deliver it.
    web.Serve("/slow", Jpeg(8, 8));
    queue.Add(web.Url("/png"));
    ASSERT_TRUE(AwaitPicture("/png"));
    EXPECT_FALSE(queue.GetImageByName(web.Url("/slow")));
    // /wide was still waiting behind /slow when the queue was emptied, so it was not requested.
    EXPECT_THAT(web.TakeRequests(), ElementsAre("/slow", "/png"));
}

TEST_F(Avatars, AnAddressIsLoggedWithoutItsQuery) {
    const std::string path = "/png?token=abc123";
    web.Serve(path, platform::MakeThumbnail(Jpeg(30, 40), 100));
    testing::internal::CaptureStderr();
    queue.Add(web.Url(path));
    queue.Loop();
    const std::string log = testing::internal::GetCapturedStderr();
    // The line break right after the path shows that nothing of the query follows it.
    EXPECT_THAT(log, testing::HasSubstr("Load " + web.Url("/png") + "\n"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("abc123")));
    EXPECT_TRUE(AwaitPicture(path.c_str()));
}

TEST_F(Avatars, AFullQueueForgetsTheOldestButNotMine) {
    CLobby::Inst().me.avatarUrl = web.Url("/wide");
    queue.Add(web.Url("/wide"));
    queue.Add(web.Url("/png"));
    ASSERT_TRUE(AwaitPicture("/png"));
    // These only need to be added, not loaded, to push older entries out. /wide is older than /png
    // and outlives it because it is the local player's.
    for (std::size_t i = 0; i < CGrAvatarManager::kCapacity; ++i) queue.Add(web.Url(fmt::format("/{}", i)));
    EXPECT_TRUE(queue.GetImageByName(web.Url("/wide")));
    EXPECT_FALSE(queue.GetImageByName(web.Url("/png")));
}

}  // namespace
