#pragma once
// The host of tests and tools: no window and no system library, a fixed step per frame,
// synthetic input, and each frame handed back as an Image.
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace vorlanes {

class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(double dt = 1.0 / 60.0) : dt_(dt) {}
  ~HeadlessHost() override { leave_tree(); }

  // Runs `n` frames of the fixed step.
  void step(int n = 1);
  // Runs frames until `seconds` of real time have passed (at least one frame).
  void run_for(double seconds);
  double dt() const { return dt_; }
  void set_dt(double dt) { dt_ = dt; }

  const Image& frame() const { return tree_.screen(); }

  // A press and release of the primary button at a screen point (with a move there first).
  void click(Vec2 p, bool touch = false);
  void key(int logical, int physical = 0);  // press and release
  // Text typed as the system's keyboard would deliver it (one text event).
  void type(std::string_view utf8) { feed(InputEvent::text_input(utf8)); }
  // The window's pixel size, as a window manager would change it (emits window_resized).
  void set_window_pixels(PixelSize s);

  // The machine it pretends to be, and what the game asked of it.
  bool mobile = false, touch = false;
  struct Rumble {
    float weak, strong;
    int ms;
  };
  std::vector<Rumble> rumbles;
  std::vector<int> vibrations;
  Image cursor;
  Vec2 cursor_hotspot;

  bool is_mobile() const override { return mobile; }
  bool has_touch() const override { return touch; }
  void set_fullscreen(bool on) override { fullscreen_ = on; }
  bool fullscreen() const override { return fullscreen_; }
  void set_cursor(const Image& image, Vec2 hotspot) override {
    cursor = image, cursor_hotspot = hotspot;
  }
  void rumble(float weak, float strong, int ms) override { rumbles.push_back({weak, strong, ms}); }
  void vibrate_handheld(int ms) override {
    if (mobile) vibrations.push_back(ms);
  }
  PixelSize window_pixels() const override { return window_; }
  void start_text_input(TextHint hint, const Rect2& area) override {
    text_on_ = true, text_hint = hint, text_area = area;
  }
  void stop_text_input() override { text_on_ = false; }
  bool text_input_active() const override { return text_on_; }
  TextHint text_hint = TextHint::Text;
  Rect2 text_area;

 private:
  double dt_;
  bool fullscreen_ = false;
  bool text_on_ = false;
  PixelSize window_{SceneTree::kWidth, SceneTree::kHeight};
};

}  // namespace vorlanes
