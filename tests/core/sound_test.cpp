/*
 * Checks the ids that playing an effect returns, and that certain effects, or all when sound is
 * off, return -1 and play nothing.
 */
#include "core/services/sound.h"

#include <gmock/gmock.h>

#include "core/state/global.h"
#include "support/flow.h"

namespace {

using testing::ElementsAre;

using Sound = Flow;

TEST_F(Sound, EachEffectHasItsIdAndSomeNeverPlay) {
    // Takes the sounds noted so far, so that the last check sees only the two played here.
    Driver().Sounds();
    const int first = CSound::PlaySound("sound/click.mp3");
    const int looped = CSound::PlaySound("sound/click.mp3", /*loop=*/true);
    EXPECT_GE(first, 0);
    EXPECT_GE(looped, 0);
    EXPECT_NE(first, looped);

    EXPECT_EQ(CSound::PlaySound("sound/player_menu_disappear.mp3"), -1);
    CGlobal::Inst().settings.soundOff = true;
    EXPECT_EQ(CSound::PlaySound("sound/click.mp3"), -1);
    EXPECT_THAT(Driver().Sounds(), ElementsAre("sound/click.mp3", "sound/click.mp3"));
}

}  // namespace
