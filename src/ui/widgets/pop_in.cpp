/*
 * Plays the chime, resets the panel, and runs its growth and its fade together over the same time.
 */
#include "ui/widgets/pop_in.h"

#include "core/services/sound.h"
#include "platform/scene/node.h"

namespace act = platform::act;

void PopIn(platform::Node& panel, float seconds) {
    CSound::PlaySound("sound/thongbao.mp3");
    // An earlier pop-in may still be running, and would work against the reset below.
    panel.StopActions();
    panel.SetScale(0);
    panel.SetOpacity(0);
    panel.Run(act::Together(act::BackOut(act::ScaleTo(seconds, 1)), act::FadeIn(seconds)));
}
