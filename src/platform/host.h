#pragma once
// What the game asks of the machine it runs on. Two hosts: SdlHost (a window, sdl_host.h) and
// HeadlessHost (no window, fixed steps, headless_host.h). Both run the same SceneTree frame.
// Nodes reach their host through `Node::host()` (nullptr in a tree that no host runs).
#include "platform/image.h"
#include "platform/input.h"
#include "platform/scene_tree.h"
#include "platform/signal.h"

namespace vorlanes {

// A size in the window's real pixels (not the 640×360 screen's).
struct PixelSize {
  int w = 0, h = 0;
  bool operator==(const PixelSize&) const = default;
};

class Host {
 public:
  Host() { tree_.host_ = this; }
  // A node that leaves after the concrete host is gone finds no host rather than half of one.
  virtual ~Host() { tree_.host_ = nullptr; }
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  SceneTree& tree() { return tree_; }

  virtual bool is_mobile() const = 0;
  virtual bool has_touch() const = 0;
  virtual void set_fullscreen(bool on) = 0;
  // What the window is now; a window manager may apply a change a few frames later.
  virtual bool fullscreen() const = 0;
  // The window's drawable size in pixels; `window_resized` follows every change of it.
  virtual PixelSize window_pixels() const = 0;
  Signal<PixelSize> window_resized;
  // Ends the program after the current frame.
  void quit() { tree_.quit(); }

  // The pointer drawn from an image, shown at the image's own size in window pixels (the host
  // never enlarges it: the game picks the scale that fits the window, from window_pixels()),
  // its hot spot in image pixels. An empty image restores the system's arrow.
  virtual void set_cursor(const Image& image, Vec2 hotspot) = 0;
  // Game controller rumble, strengths 0 to 1.
  virtual void rumble(float weak, float strong, int ms) = 0;
  // A handheld device's vibration; nothing elsewhere.
  virtual void vibrate_handheld(int ms) = 0;

  // Typed text: while on, the host delivers InputEvent::Kind::Text events (a handheld shows its
  // on-screen keyboard of the hinted kind); `area` is the field on the 640×360 screen, which an
  // input method keeps its windows clear of. Text fields turn it on while they hold the focus.
  virtual void start_text_input(TextHint hint, const Rect2& area) = 0;
  virtual void stop_text_input() = 0;
  virtual bool text_input_active() const = 0;

  // Synthetic events (keys, focus actions, pointer) join the input stream at the next frame.
  void feed(const InputEvent& e) { tree_.push_input(e); }

 protected:
  // The first step of every concrete host's teardown: the tree's nodes leave while the host
  // is whole, whatever is still in the tree (a focused text field stops the text input).
  void leave_tree() { tree_.leave_all(); }

  SceneTree tree_;
};

}  // namespace vorlanes
