#pragma once
// A horizontal slider: a value in a range, rounded to its step, set by the pointer (press and
// drag) or, while focused, by Left and Right one step at a time.
// Theme type "HSlider": styles "slider" (the track), "grabber_area" (its filled part) and
// "grabber_area_highlight"; textures "grabber" and "grabber_highlight" (the knob).
#include "platform/ui/ui_control.h"

namespace vorlanes {

class HSlider : public UiControl {
 public:
  HSlider() { focus_mode = FocusMode::All; }

  // A range whose maximum lies below its minimum is read as empty (the minimum);
  // a step of 0 or less does no rounding.
  void set_range(double min_value, double max_value, double step = 1);
  double min_value() const { return min_; }
  double max_value() const { return max_; }
  double step() const { return step_; }

  double value() const { return value_; }
  void set_value(double v);  // rounded and clamped; value_changed when it changes
  void set_value_no_signal(double v);
  // The value at a fraction of the range (0 to 1), rounded and clamped.
  double snapped(double v) const;

  bool editable = true;
  bool is_disabled() const override { return !editable; }
  Signal<double> value_changed;

  std::string_view theme_type() const override { return "HSlider"; }
  Vec2 content_minimum_size() const override;
  void paint(DrawTarget& t) override;
  bool focus_input(const InputEvent& e) override;
  void on_press_cancelled() override { dragging_ = false; }

 protected:
  bool ui_input(const InputEvent& e) override;

 private:
  TextureRef grabber() const;
  Vec2 grabber_size() const;
  double value_at(float x) const;
  double min_ = 0, max_ = 100, step_ = 1, value_ = 0;
  bool dragging_ = false;
};

}  // namespace vorlanes
