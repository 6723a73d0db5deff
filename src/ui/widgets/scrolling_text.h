#pragma once

#include <string>

#include "platform/scene/text_block.h"

namespace platform {
class Label;
}

// Shows a text of any length. When the label lies in a scroll view, the view is fitted to the text and
// starts at the top; `placement` is where a text sits that is too short to scroll.
void SetScrollingText(platform::Label& label, const std::string& text, platform::VerticalAlign placement);
