#pragma once
// The real controller on the headless host, with its two sound nodes on a silent mixer.
#include "app/main.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "platform/audio_mixer.h"
#include "platform/headless_host.h"

namespace vorlanes::test {

struct Game {
  explicit Game(bool touch = false, bool mobile = false) {
    host.touch = touch;
    host.mobile = mobile;
    Node& root = host.tree().root();
    sfx = root.add<Sfx>(mixer);
    music = root.add<Music>(mixer);
    sfx->pause_mode = music->pause_mode = PauseMode::Always;
    host.tree().provide(sfx);
    host.tree().provide(music);
    main = root.add<Main>(Services{host, *sfx, *music, mixer});
    host.step(2);
  }
  ~Game() {
    Node& root = host.tree().root();
    while (root.child_count() > 0) root.remove_child(root.child(root.child_count() - 1));
  }
  AudioMixer mixer;
  HeadlessHost host;
  Sfx* sfx = nullptr;
  Music* music = nullptr;
  Main* main = nullptr;
};

}  // namespace vorlanes::test
