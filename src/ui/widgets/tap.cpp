/*
 * These functions install a touch handler that filters by phase; OnTap adds the sound and leaves
 * the filtering to OnSilentTap.
 */
#include "ui/widgets/tap.h"

#include <utility>

#include "core/services/sound.h"
#include "platform/widgets/widget.h"

void OnTap(platform::Widget& widget, std::function<void()> handler) {
    OnSilentTap(widget, [handler = std::move(handler)] {
        CSound::PlaySound("sound/click.mp3");
        handler();
    });
}

void OnSilentTap(platform::Widget& widget, std::function<void()> handler) {
    widget.SetTouchHandler([handler = std::move(handler)](const platform::Touch& touch) {
        if (touch.phase == platform::TouchPhase::Ended) handler();
    });
}

void OnPress(platform::Widget& widget, std::function<void()> handler) {
    widget.SetTouchHandler([handler = std::move(handler)](const platform::Touch& touch) {
        // Later phases of the same touch are dropped, so holding or lifting the finger does not
        // run the handler again.
        if (touch.phase != platform::TouchPhase::Began) return;
        CSound::PlaySound("sound/click.mp3");
        handler();
    });
}
