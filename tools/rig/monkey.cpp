/*
 * Plays a Rig with random gestures aimed at the controls that are on screen. Act makes a complete
 * move on a control from PickControl, while Fumble sends single touch phases straight to the
 * driver without settling. The choices all draw on one generator, so adding, removing or
 * reordering a draw changes every later move of a given seed.
 */
#include "rig/monkey.h"

#include "platform/widgets/widget.h"
#include "rig/rig.h"

using platform::kDesignSize;
using platform::Vec2;

namespace {

// Includes an empty text, a number too large for 64 bits, format specifiers and bytes that are not
// valid UTF-8.
constexpr std::array kTexts{"",
                            "0",
                            "100",
                            "-1",
                            "99999999999999999999",
                            "matkhau1",
                            "{} %s %n",
                            "Nguyễn Thị Hường ơi, chơi tiếp đi nào",
                            "a@b.vn",
                            "0901234567",
                            "\xff\xc3"};

bool CoversScreen(const platform::Rect& box) {
    return box.width >= kDesignSize.width && box.height >= kDesignSize.height;
}

// The control must have a parent, which is read without a check.
bool LeadsOutOfGame(const platform::Node& control) {
    return control.Parent()->Name() == "TopBar" || control.Name() == "ButtonAvatar";
}

}  // namespace

void Monkey::Act() {
    if (temper_ == Temper::kWild && random_.OneIn(30)) return rig_.PressBack();
    const std::optional<Vec2> control = PickControl();
    if (!control) return;
    if (random_.OneIn(5)) return rig_.Drag(*control, PickPoint());
    rig_.TapAt(*control);
    // The text is drawn even if the tap focused no field; Type then returns false and changes
    // nothing.
    rig_.Driver().Type(random_.Pick(kTexts));
}

void Monkey::Fumble() {
    drive::Driver& driver = rig_.Driver();
    switch (random_.Between(0, 3)) {
        case 0: return driver.TouchDown(PickControl().value_or(Vec2()));
        case 1: return driver.TouchMove(PickPoint());
        case 2: return driver.TouchUp(PickControl().value_or(Vec2()));
        default: return rig_.TapAt(PickPoint());
    }
}

// The middle of a control that no full-screen layer shields.
std::optional<Vec2> Monkey::PickControl() {
    const bool staysInGame = temper_ == Temper::kTame || !random_.OneIn(8);
    std::vector<Vec2> controls;
    for (const platform::Node* node : rig_.Driver().Nodes()) {
        const auto* widget = dynamic_cast<const platform::Widget*>(node);
        if (!widget || !widget->IsTouchable() || !widget->IsEnabled()) continue;
        if (staysInGame && LeadsOutOfGame(*widget)) continue;
        const platform::Rect box = widget->WorldBox();
        // The list runs back to front, so controls already gathered whose centres lie in this box
        // are beneath it. They go, because a tap there would land on the button.
        if (temper_ == Temper::kTame && widget->Parent()->Name() == "MiniGameButton") {
            std::erase_if(controls, [&box](Vec2 covered) { return box.Contains(covered); });
            continue;
        }
        // A full-screen control takes the touches meant for whatever is behind it, so the earlier
        // finds are dropped. The layer itself and the controls in front of it are still added.
        if (CoversScreen(box)) controls.clear();
        if (platform::Rect::Of(kDesignSize).Contains(box.Center())) controls.push_back(box.Center());
    }
    if (controls.empty()) return std::nullopt;
    return random_.Pick(controls);
}

Vec2 Monkey::PickPoint() {
    const auto upTo = [this](float limit) {
        return static_cast<float>(random_.Between(0, static_cast<int>(limit)));
    };
    return {upTo(kDesignSize.width), upTo(kDesignSize.height)};
}
