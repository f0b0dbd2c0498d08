#pragma once
// The base of the interface controls: theme lookup with per-control overrides, size flags for
// the containers, keyboard focus, a tooltip text, and the signals every control has.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/signal.h"
#include "platform/ui/font.h"
#include "platform/ui/style_box.h"
#include "platform/ui/theme.h"

namespace vorlanes {

// How a control takes the room a container gives it on one axis: fill it, or keep its minimum
// size at the begin, centre or end; expand also claims a share of the container's spare room.
namespace size_flags {
constexpr int ShrinkBegin = 0, Fill = 1, Expand = 2, ExpandFill = 3, ShrinkCenter = 4,
              ShrinkEnd = 8;
}

enum class FocusMode { None, All };
enum class HAlign { Left, Center, Right };

class UiControl : public Control {
 public:
  UiControl();
  ~UiControl() override;

  // The theme of this control and its subtree; nullptr takes the parent's.
  ThemeRef theme;
  void add_style_override(std::string_view name, StyleBoxRef box) {
    style_overrides_[std::string(name)] = std::move(box);
  }
  void add_color_override(std::string_view name, const Color& c) {
    color_overrides_[std::string(name)] = c;
  }
  void add_constant_override(std::string_view name, int v) {
    constant_overrides_[std::string(name)] = v;
  }
  void remove_style_override(std::string_view name) { style_overrides_.erase(std::string(name)); }
  FontRef font_override;
  int font_size = 0;  // 0: the theme's default size

  // The type whose entries the theme lookups read.
  virtual std::string_view theme_type() const { return "Control"; }
  const Theme* effective_theme() const;
  // Override, then the theme's entry for this type; the empty box when none.
  StyleBoxRef style(std::string_view name) const;
  Color color(std::string_view name, const Color& fallback) const;
  int constant(std::string_view name, int fallback) const;
  TextureRef theme_texture(std::string_view name) const;
  const UiFont* font() const;
  int effective_font_size() const;

  int size_flags_h = size_flags::Fill, size_flags_v = size_flags::Fill;

  // Focus. A control takes it only with mode All, while shown, enabled and not paused.
  FocusMode focus_mode = FocusMode::None;
  virtual bool is_disabled() const { return false; }
  bool focusable() const;
  bool has_focus() const;
  void grab_focus();
  void grab_focus_deferred();  // at the end of the frame, if the control still exists
  void release_focus();
  // Keys and focus actions while focused, before they move the focus; true consumes.
  virtual bool focus_input(const InputEvent& e) {
    (void)e;
    return false;
  }
  // The focus's accept (Enter, Space, the gamepad's A).
  virtual void accept() {}

  std::string tooltip_text;

  // Drawn above its siblings: moved to the end of its parent's children.
  void move_to_front();
  // Back to the minimum size.
  void reset_size() { set_size({0, 0}); }
  // The control's rectangle on screen (the box around it when transformed).
  Rect2 global_rect() const;

  Signal<> mouse_entered, mouse_exited, focus_entered, focus_exited;
  Signal<InputEvent> gui_input_signal;  // every pointer event the control receives

  // Minimum sizes are computed on demand; during the layout pass each control's is worked out
  // once per round (`compute` runs on the first ask of the round).
  template <class F>
  Vec2 memo_minimum(F compute) const {
    if (layout_round_ == 0) return compute();
    if (memo_round_ != layout_round_) memo_ = compute(), memo_round_ = layout_round_;
    return memo_;
  }

  // Moves and sizes a control, noting for the layout pass whether anything changed.
  static void place(Control* c, Vec2 pos, Vec2 size);

  UiControl* as_ui_control() override { return this; }
  virtual bool is_container() const { return false; }
  // The interface control a node is, or nullptr.
  static UiControl* of(Node* n) {
    return n && n->is_control() ? static_cast<Control*>(n)->as_ui_control() : nullptr;
  }
  static const UiControl* of(const Node* n) {
    return n && n->is_control() ? static_cast<const Control*>(n)->as_ui_control() : nullptr;
  }

  bool gui_input(const InputEvent& e) final;
  void on_mouse_enter() override { mouse_entered.emit(); }
  void on_mouse_exit() override { mouse_exited.emit(); }
  void on_enter() override;

 protected:
  // The pointer events of the control, in local coordinates; true consumes.
  virtual bool ui_input(const InputEvent& e) {
    (void)e;
    return false;
  }

 private:
  friend class Gui;
  Vec2 laid_minimum_;                        // the minimum size at the last layout pass
  static inline uint64_t layout_round_ = 0;  // 0 outside the layout pass
  static inline bool layout_moved_ = false;  // a control moved or changed size this round
  mutable uint64_t memo_round_ = 0;
  mutable Vec2 memo_;
  std::map<std::string, StyleBoxRef, std::less<>> style_overrides_;
  std::map<std::string, Color, std::less<>> color_overrides_;
  std::map<std::string, int, std::less<>> constant_overrides_;
};

// A control that draws nothing: the plain holder of other controls.
class PlainControl : public UiControl {};

// A rectangle of one colour.
class ColorRect : public UiControl {
 public:
  Color color = Color::white();
  void paint(DrawTarget& t) override { t.draw_rect({{0, 0}, size()}, color); }
};

}  // namespace vorlanes
