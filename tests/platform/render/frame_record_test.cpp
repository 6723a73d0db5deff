/*
 * Checks the damage rectangles that a frame record works out by comparing a draw list with the one
 * it saw before. A table gives pairs of frames as plain boxes and colours, and a helper turns them
 * into draw lists for two updates of a fresh record: the first sets the baseline, the second
 * yields the damage. The other test takes an empty list as its baseline, so all that is drawn next
 * counts as damage, and looks at clipping and rotation.
 */
#include "platform/render/frame_record.h"

#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/render/draw_list.h"

namespace platform {

// GoogleTest finds this through argument-dependent lookup, so it can't move into the unnamed
// namespace below. The doubled braces print as single ones, as in {0, 0, 10, 10}.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{{{}, {}, {}, {}}}", rect.x, rect.y, rect.width, rect.height);
}

namespace {

using testing::UnorderedElementsAreArray;

constexpr Rect kA{0, 0, 10, 10};
constexpr Rect kB{100, 0, 10, 10};
constexpr Rect kC{200, 0, 10, 10};
constexpr Rect kMovedB{100, 50, 10, 10};
constexpr Color kRed{255, 0, 0};

struct Fill {
    Rect box;
    Color color = kWhite;
};

struct Change {
    const char* what;
    std::vector<Fill> before;
    std::vector<Fill> after;
    std::vector<Rect> damage;
};

// The function hides the struct of the same name, which is why the parameter has to say "struct
// Fill".
void Fill(DrawList& list, const std::vector<struct Fill>& fills) {
    list.Clear();
    for (const auto& [box, color] : fills) list.AddFill(box, color);
}

TEST(FrameRecordTest, DamagesWhatCameWentOrChangedInBothFramesAndNothingElse) {
    // The damage is compared in any order but with its count: a recoloured box is listed twice,
    // once for the old frame and once for the new.
    const std::vector<Change> changes{
        {"nothing", {{kA}, {kB}}, {{kA}, {kB}}, {}},
        {"a move", {{kA}, {kB}, {kC}}, {{kA}, {kMovedB}, {kC}}, {kB, kMovedB}},
        {"a new colour", {{kA}, {kB}}, {{kA}, {kB, kRed}}, {kB, kB}},
        {"one more in the middle", {{kA}, {kC}}, {{kA}, {kB}, {kC}}, {kB}},
        {"one less in the middle", {{kA}, {kB}, {kC}}, {{kA}, {kC}}, {kB}},
        {"one less at each end", {{kA}, {kB}, {kC}}, {{kB}}, {kA, kC}},
        // One of them keeps its place among the rest, and the other moves past it.
        {"a swap", {{kA}, {kB}}, {{kB}, {kA}}, {kB, kB}},
    };
    for (const Change& change : changes) {
        FrameRecord record;
        DrawList list;
        Fill(list, change.before);
        record.Update(list);
        Fill(list, change.after);
        EXPECT_EQ(record.Update(list), !change.damage.empty()) << change.what;
        const std::span<const Rect> damage = record.Damage();
        EXPECT_THAT(std::vector(damage.begin(), damage.end()), UnorderedElementsAreArray(change.damage))
            << change.what;
    }
}

TEST(FrameRecordTest, DamageStaysWithinTheClipAndTakesInATurnedBox) {
    FrameRecord record;
    DrawList list;
    record.Update(list);
    {
        const DrawList::Scope scope(list);
        list.Clip(Rect{0, 0, 50, 50});
        // The box runs from 25 to 125 and the clip ends at 50, which leaves 25 by 25.
        list.AddFill({25, 25, 100, 100}, kWhite);
    }
    {
        const DrawList::Scope scope(list);
        list.Concat(Transform::Placement({5, 5}, {300, 300}, {1, 1}, 45));
        list.AddFill({0, 0, 10, 10}, kWhite);
    }
    record.Update(list);

    ASSERT_EQ(record.Damage().size(), 2U);
    EXPECT_EQ(record.Damage()[0], (Rect{25, 25, 25, 25}));
    const Rect turned = record.Damage()[1];
    // The square's middle (5, 5) lands on (300, 300). Turned by 45 degrees it reaches sqrt(5*5 +
    // 5*5), about 7.07, to either side, so its bounds start near 292.93 and are about 14.14 wide.
    const float halfDiagonal = std::sqrt(50.0F);
    EXPECT_NEAR(turned.x, 300 - halfDiagonal, 1e-3);
    EXPECT_NEAR(turned.width, 2 * halfDiagonal, 1e-3);
}

}  // namespace
}  // namespace platform
