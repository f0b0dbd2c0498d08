#include "audio/music.h"

#include "platform/scene_tree.h"

namespace vorlanes {

Music::Music(AudioMixer& mixer) : core_(mixer) {
  name = "Music";
  pause_mode = PauseMode::Always;
}

void Music::on_enter() {
  SceneTree* t = tree();
  // The render thread hands its result back through the frame's deferred calls.
  core_.enter([t](std::function<void()> call) { t->call_deferred(std::move(call)); });
}

void Music::on_exit() { core_.exit(); }

void Music::process(double dt) {
  core_.intensity = intensity;
  core_.update(dt);
}

}  // namespace vorlanes
