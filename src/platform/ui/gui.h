#pragma once
// The interface's per-tree service, a node the controls add under the root when they first
// enter a tree: it holds the keyboard focus and moves it by geometry (the arrows) or in tree
// order (Tab), runs the layout pass right before painting (so a change settles within its
// frame) and shows hover tooltips.
#include <string>

#include "platform/node.h"
#include "platform/scene_tree.h"

namespace vorlanes {

class UiControl;
class PanelContainer;
class Label;

// The gamepad's part in focus navigation: A accepts, the directional pad moves.
// Returns false for the other buttons.
bool focus_action_of(PadButton b, FocusAction& out);

class Gui : public Node {
 public:
  Gui();
  // The service of a tree, made on first use; find() only looks.
  static Gui& of(SceneTree& tree);
  static Gui* find(SceneTree& tree);

  // ---- focus (focus.cpp) ----
  UiControl* focus_owner() const;
  // Moves the focus there (nullptr: nowhere), with focus_exited then focus_entered.
  void set_focus(UiControl* c);
  // The control the focus would move to from `from` in a direction, or nullptr: the nearest
  // focusable control whose centre lies that way, sideways offsets counting double.
  UiControl* next_focus(const UiControl* from, FocusAction dir) const;
  // The focusable control after `from` (or before it) in tree order, which is the order the
  // screens build them in, reading order; wraps around. nullptr when `from` is the only one
  // or is not focusable.
  UiControl* next_in_order(const UiControl* from, bool forward) const;
  bool key_input(const InputEvent& e);
  // Drops a focus whose control was hidden, disabled or paused.
  void check_focus();

  // ---- layout (gui.cpp) ----
  void layout_pass();

  // ---- tooltips (tooltip.cpp) ----
  // Drawn in the hovered control's theme: the style "panel" of type "TooltipPanel" and the
  // colours "font_color" and "font_shadow_color" of type "TooltipLabel" (a plain dark box
  // without them).
  static constexpr double kTooltipDelay = 0.5;  // seconds of real time hovering
  static constexpr float kTooltipMaxWidth = 220;
  bool tooltip_shown() const;
  std::string tooltip_text() const;
  Rect2 tooltip_rect() const;

  void process(double dt) override;
  void on_enter() override;
  void on_exit() override;

 private:
  static void fit_top_level(Control* c);
  static void layout_node(Node* n, bool in_container);
  void update_tooltip();
  void hide_tooltip();
  void show_tooltip(UiControl* over);

  Handle<UiControl> focus_;
  Handle<Control> tip_over_;
  double tip_time_ = 0;
  Handle<PanelContainer> tip_panel_;
  Handle<Label> tip_label_;
};

}  // namespace vorlanes
