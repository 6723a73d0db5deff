/*
 * Keeps a box image with a label inside, and hides the box when a countdown ends. Show restarts
 * the countdown, and the owner must pass the elapsed seconds to OnFrame for it to run. The box's
 * visibility is the only sign that a bubble is up.
 */
#include "tables/shared/bubble_chat.h"

#include <string_view>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "ui/widgets/add_at.h"
#include "ui/widgets/fonts.h"

namespace {

constexpr float kShownSeconds = 3;
constexpr float kFontSize = 18;
constexpr float kTextMargin = 24;  // clear of the rounded corners and of a tail at the side

std::string_view BoxImage(BubbleTail tail) {
    switch (tail) {
        case BubbleTail::kDown: return "res/gui/down_box.png";
        case BubbleTail::kRight: return "res/gui/right_box.png";
        case BubbleTail::kLeft: return "res/gui/left_box.png";
        case BubbleTail::kUp: return "res/gui/up_box.png";
    }
    return {};
}

}  // namespace

CGrBubbleChat::CGrBubbleChat(platform::Node& parent, BubbleTail tail, platform::Vec2 position)
    : box_(AddAt<platform::Sprite>(parent, "BubbleChat", position, BoxImage(tail))),
      text_(AddAt<platform::Label>(box_, "TextChat", box_.GetSize().Center(), "", kBoldFont, kFontSize)) {
    text_.SetColor(platform::kBlack);
    // The margin counts on both sides: a box 200 wide leaves 152 for the text.
    text_.SetMaxWidth(box_.Width() - 2 * kTextMargin);
    Hide();
}

void CGrBubbleChat::Show(const std::string& text) {
    countdown_.Start(kShownSeconds);
    box_.SetVisible(true);
    text_.SetText(text);
}

void CGrBubbleChat::Hide() {
    box_.SetVisible(false);
}

void CGrBubbleChat::OnFrame(float dt) {
    // The visibility is tested first, so the countdown stands still while the bubble is hidden.
    if (box_.IsVisible() && countdown_.RunsOut(dt)) Hide();
}
