#pragma once
// The host of the game: a resizable window that shows the 640×360 screen at the largest whole
// scale that fits, letterboxed, without smoothing; the system's input turned into InputEvents;
// one frame per display refresh. The system library stays inside sdl_host.cpp.
#include <memory>
#include <string>

#include "platform/host.h"

namespace vorlanes {

class SdlHost : public Host {
 public:
  SdlHost();
  ~SdlHost() override;

  // Opens the window; false with a reason when there is no display.
  bool open(const std::string& title, std::string* error = nullptr);
  // Frames until the tree asks to quit, then the window is hidden. A close request that
  // nobody listens to quits.
  void run();
  // One frame: events, the tree's frame, presentation. False once quitting.
  bool run_frame();

  bool is_mobile() const override;
  bool has_touch() const override;
  void set_fullscreen(bool on) override;
  bool fullscreen() const override;
  void set_cursor(const Image& image, Vec2 hotspot) override;
  void rumble(float weak, float strong, int ms) override;
  void vibrate_handheld(int ms) override;
  PixelSize window_pixels() const override;
  void start_text_input(TextHint hint, const Rect2& area) override;
  void stop_text_input() override;
  bool text_input_active() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vorlanes
