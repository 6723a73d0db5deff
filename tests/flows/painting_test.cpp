// Frames painted only where they changed, against the same frames painted whole, pixel for pixel, through
// rounds of play.

#include <cstring>

#include <fmt/core.h>

#include "platform/engine.h"
#include "platform/render/frame_painter.h"
#include "platform/scene/stage.h"
#include "standin/table.h"
#include "support/flow.h"

namespace {

using platform::FramePainter;
using platform::Vec2;

constexpr int kFramesBetweenComparisons = 3;
constexpr Uint32 kColorBits = 0xffffff;
// Stages of a round at the dice bowl.
constexpr int kBetting = 6;
constexpr int kOpening = 5;

// A software target of the design size that keeps its pixels from one frame to the next, as a window does.
class Canvas {
public:
    explicit Canvas(bool inParts)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(platform::kDesignSize.width),
                                                  static_cast<int>(platform::kDesignSize.height), 32,
                                                  SDL_PIXELFORMAT_XRGB8888)),
          target_(SDL_CreateSoftwareRenderer(surface_.get())),
          painter_(*target_, platform::Engine::Get().Resources()),
          inParts_(inParts) {}

    FramePainter::Painted Paint(const platform::DrawList& list) {
        return painter_.Paint(list, inParts_, false);
    }

    // The first pixel whose colour differs, or nothing. The unused byte of each pixel may differ.
    std::string FirstDifference(const Canvas& other) const {
        const SDL_Surface& mine = *surface_;
        const SDL_Surface& theirs = *other.surface_;
        for (int y = 0; y < mine.h; ++y) {
            const auto* a = static_cast<const Uint32*>(mine.pixels) + y * mine.pitch / 4;
            const auto* b = static_cast<const Uint32*>(theirs.pixels) + y * theirs.pitch / 4;
            if (std::memcmp(a, b, mine.w * sizeof(Uint32)) == 0) continue;
            for (int x = 0; x < mine.w; ++x) {
                const Uint32 left = a[x] & kColorBits;
                const Uint32 right = b[x] & kColorBits;
                if (left != right) return fmt::format("{}, {}: {:06x} against {:06x}", x, y, left, right);
            }
        }
        return {};
    }

private:
    platform::SdlPtr<SDL_Surface> surface_;
    platform::SdlPtr<SDL_Renderer> target_;
    FramePainter painter_;
    bool inParts_;
};

class Painting : public Flow {
protected:
    // A list of that many Liêng tables, each with a player.
    static Wire LiengTables(int count) {
        Wire list(10);
        list.Int(0, static_cast<int>(GameId::kLieng), count);
        for (int id = 0; id < count; ++id) list.Int(id).Byte(0).Byte(1).Byte(4).Int(100, 0, 1000);
        return list.Double(0);
    }

    // Plays, and paints each frame on both canvases.
    void Watch(double seconds) {
        for (int frame = static_cast<int>(seconds * 60); frame > 0 && !HasFatalFailure(); --frame) {
            server.Advance(platform::kFrameSeconds);
            Exchange();
            RunFrame();
            PaintAndCompare();
        }
    }

    void TapAndWatch(std::string_view path, double seconds = 0.5) {
        Tap(path);
        Watch(seconds);
    }

    // A finger that moves a frame at a time, so that every step is painted.
    void DragSlowly(Vec2 from, Vec2 to) {
        constexpr int kSteps = 20;
        Driver().TouchDown(from);
        for (int step = 1; step <= kSteps; ++step) {
            Driver().TouchMove(from + (to - from) * (static_cast<float>(step) / kSteps));
            Watch(1.0 / 60);
        }
        Driver().TouchUp(to);
        Watch(1.5);
    }

    void PaintAndCompare() {
        const platform::DrawList& list = platform::Engine::Get().BuildFrame();
        const FramePainter::Painted painted = inParts_.Paint(list);
        framesInParts_ += painted == FramePainter::Painted::kAreas;
        framesWhole_ += painted == FramePainter::Painted::kWhole;
        whole_.Paint(list);
        if (++frames_ % kFramesBetweenComparisons != 0) return;
        const std::string difference = inParts_.FirstDifference(whole_);
        ASSERT_EQ(difference, "") << "at frame " << frames_;
    }

    // Most frames change little, so most are painted in parts.
    void ExpectMostFramesInParts() const { EXPECT_GT(framesInParts_, 2 * framesWhole_); }

private:
    Canvas inParts_{true};
    Canvas whole_{false};
    int frames_ = 0;
    int framesInParts_ = 0;
    int framesWhole_ = 0;
};

TEST_F(Painting, TheLobbyItsPopupsItsListsAndAShedding) {
    LogIn();
    Watch(2);  // the news line and the badges
    // Rows cross the list's clip, up and down.
    TapAndWatch("ButtonGame8", 1);
    Push(LiengTables(60));
    ASSERT_TRUE(IsShown("Button_0"));
    DragSlowly({500, 150}, {500, 450});
    DragSlowly({500, 450}, {500, 100});
    EXPECT_THAT(Sent(), testing::Not(testing::Contains(testing::Field(&Wire::type, 104))));
    TapAndWatch("ButtonBack");

    TapAndWatch("ButtonSupport");
    EXPECT_TRUE(Shows("Gọi hỗ trợ?"));
    TapAndWatch("ButtonClose");
    EXPECT_FALSE(Shows("Gọi hỗ trợ?"));

    Join(GameId::kTienLen);
    const standin::Table* table = server.Player().table;
    ASSERT_NE(table, nullptr);
    for (int second = 0; second < 30 && !table->IsRoundRunning(); ++second) Watch(1);
    ASSERT_TRUE(table->IsRoundRunning());
    Watch(10);  // the deal, and the plays of the others
    ExpectMostFramesInParts();
}

TEST_F(Painting, ChipsFlyingAtTheDiceBowl) {
    JoinTable(GameId::kXocDia);
    const standin::Table* table = server.Player().table;
    ASSERT_NE(table, nullptr);
    for (int second = 0; second < 60 && table->Stage() != kBetting; ++second) Watch(1);
    ASSERT_EQ(table->Stage(), kBetting);
    for (const char* button : {"Button_3", "Button_7", "Button_44_2"}) TapAndWatch(button, 0.3);
    for (int second = 0; second < 30 && table->Stage() != kOpening; ++second) Watch(1);
    ASSERT_EQ(table->Stage(), kOpening);
    Watch(5);  // the bowl opens, and the chips go to the winners
    ExpectMostFramesInParts();
}

}  // namespace
