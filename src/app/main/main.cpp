// The game's program: the window, the two global sound nodes, and the controller.
#include <cstdio>

#include "app/main.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "platform/audio_backend.h"
#include "platform/audio_mixer.h"
#include "platform/sdl_host.h"

using namespace vorlanes;

int main() {
  SdlHost host;
  std::string error;
  if (!host.open("Vorlanes", &error)) {
    std::fprintf(stderr, "vorlanes: no window: %s\n", error.c_str());
    return 1;
  }
  AudioMixer mixer;
  SdlAudioBackend audio;
  audio.open(mixer);  // without a sound device the game runs silent
  Node& root = host.tree().root();
  auto* sfx = root.add<Sfx>(mixer);
  auto* music = root.add<Music>(mixer);
  sfx->pause_mode = music->pause_mode = PauseMode::Always;
  host.tree().provide(sfx);
  host.tree().provide(music);
  root.add<Main>(Services{host, *sfx, *music, mixer});
  host.run();
  // Nodes go before the mixer they play into.
  audio.close();
  while (root.child_count() > 0) root.remove_child(root.child(root.child_count() - 1));
  return 0;
}
