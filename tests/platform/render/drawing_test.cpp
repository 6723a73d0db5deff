/*
 * Builds small scenes in the engine, saves a screenshot and compares single pixels with the
 * colours expected there. Many scenes use one picture with four differently coloured quarters, so
 * that a turn, a mirroring, a clip or a shift shows in four samples around a point. At and Around
 * read the last shot, so Shoot has to come first. Other tests need no pixels of a screen: they
 * look at the record of a frame, the shrinking of bitmaps, the reuse of textures and, under
 * AddressSanitizer, at allocations.
 */
#include <fmt/core.h>

#include "platform/render/bitmap.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_record.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/frame_sheet.h"
#include "platform/scene/label.h"
#include "platform/scene/parts_animation.h"
#include "platform/scene/shapes.h"
#include "platform/scene/sprite.h"
#include "platform/services/services.h"
#include "support/widget_test.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#endif

namespace platform {

// GoogleTest finds this through the namespace of Color, so it must stand in platform itself and
// not in the unnamed namespace below. Without it a failed comparison would not show the colours in
// this form.
void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// 40 by 40 pixels at 144 dpi. Its quarters are red and green above, blue and white below.
constexpr std::string_view kQuarters =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x28\x00\x00\x00\x28"
    "\x02\x03\x00\x00\x00\xf1\x90\x50\xfe\x00\x00\x00\x09\x70\x48\x59\x73\x00\x00\x16\x25\x00\x00\x16"
    "\x25\x01\x49\x52\x24\xf0\x00\x00\x00\x0c\x50\x4c\x54\x45\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff"
    "\xff\xff\xfb\x00\x60\xf6\x00\x00\x00\x19\x49\x44\x41\x54\x78\xda\x63\x60\x00\x81\x50\x10\x60\x18"
    "\x76\xcc\x55\x20\xf0\x1f\x04\x86\x1d\x13\x00\x85\x13\xc7\x39\x53\xf6\x93\x1b\x00\x00\x00\x00\x49"
    "\x45\x4e\x44\xae\x42\x60\x82"sv;

// The differences of the three channels are added up and may come to 12, which leaves room for
// rounding. Alpha is not compared.
MATCHER_P(IsAbout, color, testing::PrintToString(color)) {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 12;
}

class DrawingTest : public WidgetTest {
protected:
    DrawingTest() { AddResource("fx/quarters.png", kQuarters); }

    void AddResource(const std::string& name, std::string_view contents) {
        WriteFileAtomically(home / ("Resources/res/" + name), contents);
    }

    // Puts the picture, 100 points wide, at the parent's origin.
    template <typename T = Sprite>
    T& AddQuarters(Node& parent) {
        T& sprite = parent.Add<T>("fx/quarters.png");
        sprite.SetSize({100, 100});
        return sprite;
    }

    void Shoot() {
        ASSERT_TRUE(engine.SaveScreenshot(home / "shot.png"));
        shot = DecodeBitmap(ReadFile(home / "shot.png").value());
    }

    // Points count upwards from the bottom and bitmap rows downwards from the top: in a shot 640
    // high, y = 0 reads row 639.
    Color At(int x, int y) const { return shot.Row(shot.Height() - 1 - y)[x]; }
    // Around (x, y): top left, top right, bottom left, bottom right.
    std::array<Color, 4> Around(int x, int y, int reach = 25) const {
        // The usual reach of 25 hits the middle of each quarter of a picture that is 100 wide and
        // centred on (x, y).
        return {At(x - reach, y + reach), At(x + reach, y + reach), At(x - reach, y - reach),
                At(x + reach, y - reach)};
    }
    static auto Are(Color a, Color b, Color c, Color d) {
        return ElementsAre(IsAbout(a), IsAbout(b), IsAbout(c), IsAbout(d));
    }

    // A reference and not a copy, so it also shows what is reported after the fixture was built.
    const std::vector<std::string>& missing = engine.GetServices().files.Missing();
    Bitmap shot;
};

TEST_F(DrawingTest, KnowsAPicturesSizeInPointsAndReportsBadOnes) {
    AddResource("cut.png", kQuarters.substr(0, 60));
    AddResource("junk.png", "not a picture");
    ASSERT_TRUE(engine.SaveScreenshot(home / "plain.png"));

    // 40 pixels at 144 dpi are 40 * 72 / 144 = 20 points.
    EXPECT_EQ(Picture("fx/quarters.png").GetSize(), Size(20, 20));
    EXPECT_EQ(Picture::FromBytes(ReadFile(home / "plain.png").value()).GetSize(), kDesignSize);
    EXPECT_FALSE(Picture::FromBytes(std::string(kQuarters.substr(0, 60))));
    EXPECT_FALSE(Picture::FromBytes(""));
    for (const char* name : {"cut.png", "junk.png", "absent.png"}) stage.Add<Sprite>(name);
    Shoot();
    // The cut picture is not on the list, although FromBytes refuses the same 60 bytes.
    EXPECT_THAT(missing, ElementsAre("junk.png", "absent.png"));
}

TEST_F(DrawingTest, TurnsMirrorsTintsAndFadesSprites) {
    AddQuarters(stage).SetPosition(100, 100);
    Sprite& turned = AddQuarters(stage);
    turned.SetPosition(300, 100);
    // A positive angle turns clockwise: red moves from the top left to the top right, and blue
    // from the bottom left takes its place.
    turned.SetRotation(90);
    Sprite& mirrored = AddQuarters(stage);
    mirrored.SetPosition(500, 100);
    mirrored.SetScale(-1, 1);
    Node& faded = stage.Add();
    faded.SetPosition(700, 100);
    faded.SetOpacity(128);
    // The tint multiplies each channel, so red and white come out red while green and blue come
    // out black. The parent's opacity of 128 then halves what is left over the black ground.
    AddQuarters(faded).SetColor(kRed);
    // A position that is no number must leave the other sprites as they are.
    AddQuarters(stage).SetPosition(NAN, 1e30F);

    Shoot();
    EXPECT_THAT(Around(100, 100), Are(kRed, kGreen, kBlue, kWhite));
    EXPECT_THAT(Around(300, 100), Are(kBlue, kRed, kWhite, kGreen));
    EXPECT_THAT(Around(500, 100), Are(kGreen, kRed, kWhite, kBlue));
    EXPECT_THAT(Around(700, 100), Are({128, 0, 0}, kBlack, kBlack, {128, 0, 0}));
}

TEST_F(DrawingTest, ANegativeZIsBehindTheParent) {
    Sprite& parent = AddQuarters(stage);
    parent.SetPosition(100, 100);
    // Children are placed from the parent's lower left corner. This one is centred there, and its
    // green quarter would cover the parent's blue one if it were drawn in front.
    AddQuarters(parent).SetZOrder(-1);
    // Centred on the parent's upper right corner, this one is in front, and its blue quarter hides
    // the parent's green.
    AddQuarters(parent).SetPosition(100, 100);

    Shoot();
    EXPECT_THAT(Around(100, 100), Are(kRed, kBlue, kBlue, kWhite));
}

TEST_F(DrawingTest, ClipsToRectanglesCirclesAndSectors) {
    Node& box = stage.Add<RectClip>(Size{100, 100});
    box.SetPosition(100, 100);
    // The picture is centred on the lower left corner of the box, so only its upper right quarter,
    // the green one, lies inside.
    AddQuarters(box);
    Node& circle = stage.Add<CircleClip>(40);
    circle.SetPosition(300, 100);
    AddQuarters(circle);
    auto& timer = AddQuarters<RadialTimer>(stage);
    timer.SetPosition(500, 100);
    timer.SetPercent(75);
    // Reversed, the sector grows anticlockwise from the top, so at 75% the upper right quarter is
    // the one left out.
    timer.SetReversed(true);

    Shoot();
    EXPECT_THAT(Around(100, 100), Are(kBlack, kGreen, kBlack, kBlack));
    EXPECT_THAT(Around(300, 100), Are(kRed, kGreen, kBlue, kWhite));
    // A reach of 33 is about 47 points from the centre, outside the radius of 40 yet still within
    // the picture. The reach of 25 above is about 35 points away and inside.
    EXPECT_THAT(Around(300, 100, 33), Are(kBlack, kBlack, kBlack, kBlack));
    EXPECT_THAT(Around(500, 100), Are(kRed, kBlack, kBlue, kWhite));
}

TEST_F(DrawingTest, ANineSliceKeepsItsCapsAndHasNoSeams) {
    // The middle lies in the red quarter, so the other colours stay 10 points wide.
    auto& panel = stage.Add<NineSlice>("fx/quarters.png", Size{200, 100}, Rect{3, 3, 4, 4});
    // The fractions put the edges of the slices between pixels. With the half opacity below, an
    // overlap of two slices would show as a brighter line and a gap as a darker one.
    panel.SetPosition(200.4F, 100.3F);
    panel.SetOpacity(128);

    Shoot();
    for (int x = 100; x < 290; ++x) ASSERT_THAT(At(x, 100), IsAbout(Color{128, 0, 0})) << x;
    // The panel ends at about x = 300 and its green part is 10 points wide, so 295 lies in the
    // middle of it. Below y = 60 the white corner begins.
    for (int y = 60; y < 150; ++y) ASSERT_THAT(At(295, y), IsAbout(Color{0, 128, 0})) << y;
    EXPECT_THAT(At(295, 55), IsAbout(Color{128, 128, 128}));
}

TEST_F(DrawingTest, PlaysTheFramesOfASheet) {
    AddResource("fx/sheet.plist", R"({"image": "quarters.png",
        "frames": {"red": [0, 0, 10, 10], "blue": [0, 10, 10, 10], "outside": [50, 0, 10, 10]}})");
    const FrameSheet sheet("fx/sheet.plist");
    Sprite& sprite = stage.Add<Sprite>();
    sprite.SetPosition(100, 100);
    sprite.Run(act::Animate({sheet.Frame("red"), sheet.Frame("blue")}, 0.1F));

    // Just short of the 0.1 seconds that a frame lasts, so the first is still shown. The long step
    // after it runs past the end, and the last frame stays.
    engine.Step(0.09F);
    EXPECT_EQ(sprite.GetPicture().Name(), "red");
    engine.Step(1);
    Shoot();
    EXPECT_THAT(Around(100, 100, 4), Are(kBlue, kBlue, kBlue, kBlue));
    // The frame starts at x = 50, but the picture is only 20 points wide.
    EXPECT_FALSE(sheet.Frame("outside"));
    EXPECT_THAT(missing, ElementsAre("fx/sheet.plist: outside"));
}

TEST_F(DrawingTest, MovesPartsBetweenTheirKeys) {
    AddResource("fx/fly.json", R"({"pieces": [{"name": "a", "image": "quarters.png", "y": 100, "scale": 5}],
        "clips": {"go": {"duration": 1, "tracks": {"a": [{"t": 0, "x": 100}, {"t": 1, "x": 500}]}}}})");
    AddResource("fx/broken.json", "{");
    stage.Add<PartsAnimation>("fx/broken.json");
    auto& parts = stage.Add<PartsAnimation>("fx/fly.json");
    parts.SetSpeed(0.5F);
    parts.Play("go");

    // At half speed one second reaches 0.5 in the clip, halfway from x = 100 to 500, which is 300.
    // Two more seconds bring it to 1.5, past the duration of 1.
    engine.Step(1);
    Shoot();
    EXPECT_THAT(Around(300, 100), Are(kRed, kGreen, kBlue, kWhite));
    engine.Step(2);
    EXPECT_FALSE(parts.IsPlaying());
    EXPECT_THAT(missing, ElementsAre("fx/broken.json"));
}

// Large pictures that a frame shows for the first time are decoded on several threads, a damaged one too.
TEST_F(DrawingTest, LargePicturesMetTogetherAreDrawnAsAlone) {
    Sprite& quarters = AddQuarters(stage);
    quarters.SetPosition(kDesignSize.Center());
    ASSERT_TRUE(engine.SaveScreenshot(home / "whole.png"));
    const std::string whole = ReadFile(home / "whole.png").value();
    // Hidden from here on, or the original would be drawn along with the copies.
    quarters.SetVisible(false);
    AddResource("fx/left.png", whole);
    AddResource("fx/right.png", whole);
    AddResource("fx/damaged.png", whole.substr(0, whole.size() / 2));
    const auto add = [&](const char* name, Vec2 center, Size size) {
        Sprite& copy = stage.Add<Sprite>(name);
        copy.SetSize(size);
        copy.SetPosition(center);
    };
    add("fx/left.png", {284, 320}, {568, 320});
    add("fx/right.png", {852, 320}, {568, 320});
    add("fx/damaged.png", {568, 600}, {100, 40});

    Shoot();
    // The copies are drawn at half size, so the picture is 50 wide in them and a reach of 12 hits
    // the middle of its quarters.
    EXPECT_THAT(Around(284, 320, 12), Are(kRed, kGreen, kBlue, kWhite));
    EXPECT_THAT(Around(852, 320, 12), Are(kRed, kGreen, kBlue, kWhite));
}

TEST_F(DrawingTest, AFrameChangesOnlyWithWhatCanBeSeen) {
    FrameRecord record;
    const auto changed = [&] { return record.Update(engine.BuildFrame()); };
    Sprite& sprite = AddQuarters(stage);
    auto& news = stage.Add<Label>("", 20);
    EXPECT_TRUE(changed());

    news.SetPosition(2000, 100);
    EXPECT_FALSE(changed());
    // A new text does not count as a change while the label lies beyond the right edge.
    news.SetText("16");
    news.SetPosition(1900, 100);
    EXPECT_FALSE(changed());

    news.SetPosition(500, 100);
    EXPECT_TRUE(changed());
    // The same two digits as before, so only their order tells the frames apart.
    news.SetText("61");
    EXPECT_TRUE(changed());
    sprite.SetOpacity(200);
    EXPECT_TRUE(changed());
    EXPECT_FALSE(changed());
}

TEST(BitmapTest, ShrinkingAveragesWithoutTheColourOfTransparentPixels) {
    Bitmap source({3, 1}, kRed);
    source.Row(0)[1] = {0, 255, 0, 0};
    // Each new pixel covers one and a half old ones, an opaque one and half of the transparent
    // one: the alpha is 255 / 1.5 = 170. Colours are weighted by alpha, so no green gets in.
    EXPECT_THAT(Shrink(source, {0, 0, 3, 1}, {2, 1}).Pixels(),
                ElementsAre(Color{255, 0, 0, 170}, Color{255, 0, 0, 170}));
}

TEST(TextureCacheTest, AGrowingPictureIsMadeOnceAndAHeldSizeGetsItsOwnTexture) {
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_XRGB8888));
    const SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    TextureCache cache(*renderer);
    std::vector<int> made;
    const auto drawAt = [&](int side) {
        cache.BeginFrame(true);
        cache.Get({}, {side, side}, {100, 100}, [&](PixelSize size) {
            made.push_back(size.width);
            return Bitmap(size, kRed);
        });
        cache.EndFrame({});
    };

    // The side differs at every draw, and one texture of the full 100 serves them all, even at
    // 110. Only when 45 is held does it get a texture of its own.
    for (const int side : {24, 50, 80, 110, 103, 100, 45}) drawAt(side);
    EXPECT_THAT(made, ElementsAre(100));
    while (cache.UsedDrafts()) drawAt(45);
    EXPECT_THAT(made, ElementsAre(100, 45));
}

TEST(TextureCacheTest, ALargerOutputKeepsMoreTextures) {
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_XRGB8888));
    const SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    const auto timesMade = [&](PixelSize output) {
        TextureCache cache(*renderer);
        int made = 0;
        // The first content returns at the end: it is made a fourth time if the cache has dropped
        // it by then, and otherwise the count stays at 3.
        for (const std::uint64_t content : {1, 2, 3, 1}) {
            cache.BeginFrame(false);
            cache.Get({content}, {1400, 1400}, {}, [&](PixelSize size) {
                ++made;
                return Bitmap(size, kRed);
            });
            cache.EndFrame(output);
        }
        return made;
    };
    EXPECT_EQ(timesMade({1136, 640}), 4);
    EXPECT_EQ(timesMade({1920, 1080}), 3);
}

#ifdef __SANITIZE_ADDRESS__
TEST_F(DrawingTest, BuildingTheListAgainAllocatesNothing) {
    AddQuarters(stage.Add<CircleClip>(40));
    stage.Add<Label>("Chờ ván sau, xin đợi một lát", 20);
    stage.Add<Lines>().AddLine({0, 0}, {50, 50}, 2, kRed);
    DrawList list;
    // The first pass may allocate, for the list and for what the nodes prepare. Only the second is
    // measured.
    stage.DrawTree(list);
    list.Clear();

    // The hooks are plain function pointers, so their lambdas cannot capture a local; a static
    // needs no capture. Being thread_local, it leaves out what other threads allocate.
    static thread_local int allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                              [](const volatile void*) {});
    const int before = allocations;
    stage.DrawTree(list);
    EXPECT_EQ(allocations - before, 0);
    // One command for each of the three things drawn, which shows that the measured pass did build
    // the list.
    EXPECT_EQ(list.Commands().size(), 3);
}
#endif

}  // namespace
}  // namespace platform
