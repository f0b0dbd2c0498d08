// The game's program: the window, the two global sound nodes, and the controller.
#include <cstdio>

#include "app/game_nodes.h"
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
  add_game(host, mixer);
  host.run();
  audio.close();
  remove_game(host);
  return 0;
}
