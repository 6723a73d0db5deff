/*
 * Drives a countdown clock that also times three reveals. Show starts the countdown, OnFrame
 * advances it and redraws the number, and Hide stops it, also when it runs out. While hands are
 * compared, OnFrame walks kReveals, whose toggles alternate so that the entries fire in order.
 */
#include "tables/maubinh/time_counter.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "ui/widgets/add_at.h"
#include "ui/widgets/fonts.h"

namespace {

constexpr std::string_view kClockImage = "res/quorvel/07_gameplay/icon-clock.png";
constexpr float kFontSize = 25;

// Each flips the toggle, so that it happens in only one frame of its second.
struct Reveal {
    float second;
    bool toggle;
    int chi;
};
constexpr Reveal kReveals[] = {{15, false, 2}, {10, true, 3}, {5, false, kChiTotals}};

}  // namespace

CGrBinhTimeCounter::CGrBinhTimeCounter(platform::Node& parent, platform::Vec2 position)
    : clock_(AddAt<platform::Sprite>(parent, "Clock", position, kClockImage)),
      label_(AddAt<platform::Label>(clock_, "TextTimePlay", clock_.GetSize().Center(), "", kBoldFont,
                                    kFontSize)) {
    Hide();
}

void CGrBinhTimeCounter::Show(float seconds) {
    countdown_.Start(seconds);
    // Three reveals leave the toggle true, so without this reset the next countdown would miss its
    // entry for 15.
    revealToggle_ = false;
    UpdateText();
    clock_.SetVisible(true);
}

void CGrBinhTimeCounter::Hide() {
    countdown_.Stop();
    clock_.SetVisible(false);
}

std::optional<int> CGrBinhTimeCounter::OnFrame(float dt, bool comparing) {
    if (!countdown_.IsRunning()) return std::nullopt;
    countdown_.Advance(dt);
    UpdateText();
    if (!countdown_.IsRunning()) Hide();
    if (!comparing) return std::nullopt;

    for (const Reveal& reveal : kReveals) {
        // At 15.98 left the floor is 15 and chi 2 is returned; at 15.96 the toggle has flipped and
        // nothing matches.
        if (std::floor(countdown_.Remaining()) != reveal.second || revealToggle_ != reveal.toggle) continue;
        revealToggle_ = !revealToggle_;
        return reveal.chi;
    }
    return std::nullopt;
}

void CGrBinhTimeCounter::UpdateText() {
    label_.SetText(fmt::format("{:.0f}", countdown_.Remaining()));
}
