/*
 * Checks one bubble alone, with its time passed in by hand through OnFrame, and then the four
 * bubbles that a full Chắn table lays out.
 */
#include "tables/shared/bubble_chat.h"

#include <gmock/gmock.h>

#include "platform/scene/label.h"
#include "support/flow.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"

namespace {

using platform::Node;
using platform::Rect;

using BubbleChat = Flow;

// The second text comes at 2 s and must restart the time. Without that, the bubble would be gone
// at 2 + 2.9 = 4.9 s; with it, the bubble goes between 2.9 and 3.1 s after the second text.
TEST_F(BubbleChat, LastsThreeSecondsFromItsLatestText) {
    CGrBubbleChat bubble(CGui::Inst().Root(), BubbleTail::kDown, {568, 320});
    const Node& box = CGui::Inst().Root().Get("BubbleChat");
    EXPECT_FALSE(box.IsVisible());

    bubble.Show("Nhanh lên");
    bubble.OnFrame(2);
    bubble.Show("Hay quá");
    bubble.OnFrame(2.9f);
    EXPECT_TRUE(box.IsVisible());
    EXPECT_EQ(box.Get<platform::Label>("TextChat").Text(), "Hay quá");
    bubble.OnFrame(.2f);
    EXPECT_FALSE(box.IsVisible());
}

TEST_F(BubbleChat, TheChanTableKeepsOneHiddenBesideEachSeat) {
    ScriptTable(GameId::kChan, {0, 2, 3}, 1);
    std::vector<const Node*> bubbles;
    for (const platform::NodePtr& node : CGui::Inst().Root().Get("Overlay").Children()) {
        if (node->Name() == "BubbleChat") bubbles.push_back(node.get());
    }
    // Has to be an ASSERT, since the loop below indexes four bubbles. Their order under Overlay is
    // taken as the order of the seats.
    ASSERT_EQ(bubbles.size(), 4U);

    const Rect screen = Rect::Of(platform::kDesignSize);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(bubbles[seat]->IsVisible()) << seat;
        const Rect box = bubbles[seat]->WorldBox();
        EXPECT_TRUE(screen.Contains({box.x, box.y}) && screen.Contains({box.Right(), box.Top()})) << seat;
        const Rect avatar = CGui::Inst().GetClient(seat).Root().Get("ButtonAvatar").WorldBox();
        EXPECT_TRUE(box.Intersection(avatar).IsEmpty()) << seat;
        // Its own seat is the nearest.
        for (int other = 0; other < 4; ++other) {
            const auto distance = [&](int to) {
                // Squared distances are enough for a comparison.
                const platform::Vec2 gap = CGui::Inst().GetClient(to).Root().Position() - box.Center();
                return gap.x * gap.x + gap.y * gap.y;
            };
            EXPECT_LE(distance(seat), distance(other)) << seat;
        }
    }
}

}  // namespace
