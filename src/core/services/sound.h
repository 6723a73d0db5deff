// Sound effects and music, as far as the player's settings allow them.
#pragma once

#include <string_view>

namespace CSound {

// The effect's id, or -1 when nothing plays.
int PlaySound(std::string_view file, bool loop = false);
void PlayMusicSlot();
void StopMusic();

}  // namespace CSound
