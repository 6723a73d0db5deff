// Sound effects and music, as far as the player's settings allow them.
#pragma once

#include <string_view>

namespace CSound {

void PlaySound(std::string_view file);
void PlayMusicSlot();
void StopMusic();

}  // namespace CSound
