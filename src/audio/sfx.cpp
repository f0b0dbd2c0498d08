/*
 * Hands the clock to the bank; the sounds are made later, in on_enter.
 */
#include "audio/sfx.h"

namespace vorlanes {

Sfx::Sfx(AudioMixer& mixer, SfxBank::Clock clock) : bank_(mixer, std::move(clock)) {
  name = "Sfx";
  pause_mode = PauseMode::Always;
}

}  // namespace vorlanes
