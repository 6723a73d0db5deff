/*
 * Shows a text for a few seconds in a box next to its seat. Show sizes the box before placing it,
 * since the place depends on the size, and then starts the countdown that OnFrame runs down to
 * Hide.
 */
#include "tables/shared/seat_bubble.h"

#include <algorithm>

#include "platform/scene/label.h"

using platform::kDesignSize;
using platform::Size;
using platform::Vec2;

namespace {

constexpr float kShownSeconds = 3;
constexpr int kZOrder = 1;

constexpr float kMaxTextWidth = 250;
constexpr float kMaxTextHeight = 130;
constexpr Size kPadding{16, 11};
constexpr float kMinWidth = 64;

// From the centre of the avatar to the near edge of the bubble.
constexpr float kGapAbove = 58;
constexpr float kGapBelow = 90;
constexpr float kGapBeside = 68;
constexpr float kScreenMargin = 6;
// Seats below this height have the local player's hand above them.
constexpr float kBottomRow = 120;

}  // namespace

CGrSeatBubble::CGrSeatBubble(platform::Node& parent, platform::Node& seat)
    : seat_(seat),
      box_(seat.Get("ImageChat")),
      text_(box_.Get<platform::Label>("Text1")),
      tail_(box_.Get("Tail")) {
    parent.Attach(box_.Shared(), kZOrder);
    // Place works out the lower left corner, so the anchor is put there.
    box_.SetAnchor({0, 0});
    Hide();
}

void CGrSeatBubble::Show(const std::string& text) {
    FitTo(text);
    Place();
    box_.SetVisible(true);
    countdown_.Start(kShownSeconds);
}

void CGrSeatBubble::Hide() {
    box_.SetVisible(false);
    countdown_.Stop();
}

void CGrSeatBubble::OnFrame(float dt) {
    if (countdown_.RunsOut(dt)) Hide();
}

void CGrSeatBubble::FitTo(const std::string& text) {
    // Drops the wrapping of the text before, so that Width below measures the new text unwrapped.
    text_.SetSize({});
    text_.SetText(text);
    if (text_.Width() > kMaxTextWidth) text_.SetSize({kMaxTextWidth, 0});
    // A wrapped text 200 high is scaled by 130 / 200 = .65, and one that fits keeps scale 1.
    text_.SetScale(std::min(1.f, kMaxTextHeight / text_.Height()));

    const platform::Rect words = text_.BoundingBox();
    box_.SetSize({std::max(kMinWidth, words.width + 2 * kPadding.width), words.height + 2 * kPadding.height});
    text_.SetPosition(box_.GetSize().Center());
}

void CGrSeatBubble::Place() {
    const Vec2 seat = seat_.Position();
    const Size size = box_.GetSize();
    const auto put = [this](Vec2 corner, Vec2 tail, float tailDegrees) {
        box_.SetPosition(corner);
        tail_.SetPosition(tail);
        tail_.SetRotation(tailDegrees);
    };

    if (seat.y < kBottomRow) {
        // A box 152 high at a seat at y 60 would start at -16 and is lifted to 6; the tail then
        // sits 54 up its left edge, still level with the avatar.
        const float bottom = std::max(kScreenMargin, seat.y - size.height / 2);
        return put({seat.x + kGapBeside, bottom}, {0, seat.y - bottom}, 90);
    }
    // Near the side of the screen the box shifts while the tail stays in line with the seat: x 60
    // with a width of 200 gives left 6 and a tail at 54.
    const float left =
        std::clamp(seat.x - size.width / 2, kScreenMargin, kDesignSize.width - kScreenMargin - size.width);
    if (seat.y + kGapAbove + size.height <= kDesignSize.height - kScreenMargin) {
        return put({left, seat.y + kGapAbove}, {seat.x - left, 0}, 0);
    }
    put({left, seat.y - kGapBelow - size.height}, {seat.x - left, size.height}, 180);
}
