/*
 * Keeps a flag for each line and mirrors it in a pair of buttons, of which one is visible. Single
 * taps, the four group buttons, Reset and Open all go through SetLine, so that flags and buttons
 * agree.
 */
#include "games/slot/line_panel.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/services/sound.h"
#include "platform/widgets/widget.h"
#include "ui/widgets/tap.h"

using platform::Node;
using platform::Widget;

namespace {

// A line has one button for each of its two states.
Widget& ButtonOf(const Node& panel, int line, bool on) {
    return panel.Get<Widget>(fmt::format("Button_{}{}", line + 1, on ? "" : "_0"));
}

}  // namespace

CGrSlotLinePanel::CGrSlotLinePanel(Node& panel, std::function<void()> onClosed) : panel_(panel) {
    for (int line = 0; line < slot::kLineCount; ++line) {
        // The visible button shows the present state, so tapping it sets the opposite one.
        OnTap(ButtonOf(panel, line, true), [this, line] { SetLine(line, false); });
        // Silent, because the handler plays a sound of its own.
        OnSilentTap(ButtonOf(panel, line, false), [this, line] {
            CSound::PlaySound("sound/Slot_Bet_Change_Button.wav");
            SetLine(line, true);
        });
    }
    OnTap(panel.Get<Widget>("Button_66"), [this] { SetLines(true, true); });
    OnTap(panel.Get<Widget>("Button_66_0"), [this] { SetLines(false, false); });
    OnTap(panel.Get<Widget>("Button_66_1"), [this] { SetLines(true, false); });
    OnTap(panel.Get<Widget>("Button_66_2"), [this] { SetLines(false, true); });
    OnTap(panel.Get<Widget>("BtnClose"), [this, onClosed = std::move(onClosed)] {
        if (Count() == 0) return;
        panel_.SetVisible(false);
        onClosed();
    });
}

void CGrSlotLinePanel::Reset() {
    SetLines(true, true);
    panel_.SetVisible(false);
}

void CGrSlotLinePanel::Open() {
    SetLines(true, true);
    panel_.SetVisible(true);
}

void CGrSlotLinePanel::SetLine(int line, bool on) {
    flags_.at(line) = on;
    ButtonOf(panel_, line, true).SetVisible(on);
    ButtonOf(panel_, line, false).SetVisible(!on);
}

void CGrSlotLinePanel::SetLines(bool odd, bool even) {
    for (int line = 0; line < slot::kLineCount; ++line) SetLine(line, line % 2 == 0 ? odd : even);
}

int CGrSlotLinePanel::Count() const {
    return static_cast<int>(std::ranges::count(flags_, true));
}
