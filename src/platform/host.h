#pragma once
// What the game asks of the machine it runs on. Two hosts: SdlHost (a window, sdl_host.h) and
// HeadlessHost (no window, fixed steps, headless_host.h). Both run the same SceneTree frame.
#include "platform/image.h"
#include "platform/input.h"
#include "platform/scene_tree.h"

namespace vorlanes {

class Host {
 public:
  virtual ~Host() = default;

  SceneTree& tree() { return tree_; }

  virtual bool is_mobile() const = 0;
  virtual bool has_touch() const = 0;
  virtual void set_fullscreen(bool on) = 0;
  virtual bool fullscreen() const = 0;
  // The pointer drawn from an image, its hot spot in image pixels; an empty image restores
  // the system's arrow.
  virtual void set_cursor(const Image& image, Vec2 hotspot) = 0;
  // Game controller rumble, strengths 0 to 1.
  virtual void rumble(float weak, float strong, int ms) = 0;
  // A handheld device's vibration; nothing elsewhere.
  virtual void vibrate_handheld(int ms) = 0;

  // Synthetic events (keys, focus actions, pointer) join the input stream at the next frame.
  void feed(const InputEvent& e) { tree_.push_input(e); }

 protected:
  SceneTree tree_;
};

}  // namespace vorlanes
