#pragma once
// The base of interface controls: a rectangle of `size` at the node's position, a minimum size,
// how it takes the pointer, hover, and the pointer events the tree hands it.
//
// Pointer input reaches controls front to back (the reverse of drawing order). The front-most
// visible, processing control under the pointer whose filter is not Ignore gets the event in
// gui_input, in its local coordinates; returning true consumes it. Otherwise a Stop control ends
// the event there, and a Pass control hands it on to its nearest parent control. The control that
// takes a press captures the pointer: motion and the release go to it wherever the pointer is,
// until that button is released, even when it happens outside the control. A capture ends early
// when the control is hidden, leaves the tree or the tree cancels the press; the control then
// hears on_press_cancelled and no release.
#include "platform/input.h"
#include "platform/node.h"

namespace vorlanes {

enum class MouseFilter { Stop, Pass, Ignore };

class UiControl;  // the interface controls' base (platform/ui)

class Control : public Node2D {
 public:
  Vec2 size() const { return size_; }
  void set_size(Vec2 s);
  // Asked for whenever the size changes.
  virtual void on_resized() {}

  Vec2 custom_minimum_size;
  // What the content needs; the minimum size is the larger of this and the custom one.
  virtual Vec2 content_minimum_size() const { return {}; }
  Vec2 minimum_size() const;

  MouseFilter mouse_filter = MouseFilter::Stop;  // read at each event: may change at any time

  // The pointer over the control (its own rectangle, front-most control only).
  bool hovered() const { return hovered_; }
  virtual void on_mouse_enter() {}
  virtual void on_mouse_exit() {}
  // Pointer events in local coordinates; true consumes.
  virtual bool gui_input(const InputEvent& e) {
    (void)e;
    return false;
  }
  // The press this control took ends without a release (see above): forget it.
  virtual void on_press_cancelled() {}
  // Local point inside the control: its rectangle (0, 0, size), right and bottom edges outside.
  virtual bool has_point(Vec2 local) const { return Rect2({0, 0}, size_).has_point(local); }

  Rect2 rect() const { return {position, size_}; }
  bool is_control() const override { return true; }
  // The interface control this is, if it is one (a cast without RTTI lookups).
  virtual UiControl* as_ui_control() { return nullptr; }
  const UiControl* as_ui_control() const { return const_cast<Control*>(this)->as_ui_control(); }

 private:
  friend class SceneTree;
  Vec2 size_;
  bool hovered_ = false;
};

}  // namespace vorlanes
