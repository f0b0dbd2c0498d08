/*
 * Resolves a control's look, focus and on-screen box. Style, colour and constant lookups try the
 * control's own overrides, then the nearest theme up the tree, then a fallback, so they give a
 * usable value even with no theme. Focus requests pass through the tree's Gui, which holds the
 * single focus owner. The layout pass places controls through here and learns from a shared flag
 * whether anything moved.
 */
#include "platform/ui/ui_control.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_tree.h"
#include "platform/ui/gui.h"

namespace vorlanes {

UiControl::UiControl() = default;
UiControl::~UiControl() = default;

const Theme* UiControl::effective_theme() const {
  for (const Node* n = this; n; n = n->parent()) {
    // A parent that is no interface control, or has no theme, is stepped over and does not end the
    // search.
    if (const UiControl* c = of(n); c && c->theme) return c->theme.get();
  }
  return nullptr;
}

StyleBoxRef UiControl::style(std::string_view name) const {
  // A null box stored as an override counts as none and falls through to the theme.
  if (auto it = style_overrides_.find(name); it != style_overrides_.end() && it->second)
    return it->second;
  if (const Theme* t = effective_theme())
    if (auto s = t->style(theme_type(), name)) return s;
  // One empty box shared by every control, so the result can be used without a null check;
  // changing it would show everywhere.
  static const StyleBoxRef empty = std::make_shared<StyleBox>();
  return empty;
}

Color UiControl::color(std::string_view name, const Color& fallback) const {
  if (auto it = color_overrides_.find(name); it != color_overrides_.end()) return it->second;
  if (const Theme* t = effective_theme())
    if (auto c = t->color(theme_type(), name)) return *c;
  return fallback;
}

int UiControl::constant(std::string_view name, int fallback) const {
  if (auto it = constant_overrides_.find(name); it != constant_overrides_.end()) return it->second;
  if (const Theme* t = effective_theme())
    if (auto c = t->constant(theme_type(), name)) return *c;
  return fallback;
}

TextureRef UiControl::theme_texture(std::string_view name) const {
  const Theme* t = effective_theme();
  return t ? t->texture(theme_type(), name) : nullptr;
}

const UiFont* UiControl::font() const {
  if (font_override) return font_override.get();
  const Theme* t = effective_theme();
  return t ? t->default_font.get() : nullptr;
}

int UiControl::effective_font_size() const {
  if (font_size > 0) return font_size;
  const Theme* t = effective_theme();
  return t && t->default_font_size > 0 ? t->default_font_size : 11;
}

bool UiControl::focusable() const {
  return focus_mode == FocusMode::All && inside_tree() && !queued_for_free() && visible_in_tree() &&
         !is_disabled() && can_process();
}

bool UiControl::has_focus() const {
  if (!tree()) return false;
  Gui* g = Gui::find(*tree());
  return g && g->focus_owner() == this;
}

void UiControl::grab_focus() {
  if (!focusable()) return;
  Gui::of(*tree()).set_focus(this);
}

void UiControl::grab_focus_deferred() {
  if (!tree()) return;
  // The control may be freed before the call runs, so a handle is captured instead of this;
  // grab_focus then tests focusable afresh.
  tree()->call_deferred([h = handle<UiControl>()] {
    if (UiControl* c = h.get()) c->grab_focus();
  });
}

void UiControl::release_focus() {
  if (has_focus()) Gui::of(*tree()).set_focus(nullptr);
}

void UiControl::move_to_front() {
  if (Node* p = parent()) p->move_child(this, p->child_count() - 1);
}

Rect2 UiControl::global_rect() const {
  const Transform2D xf = global_transform();
  const Vec2 s = size();
  // Four corners are needed because a rotation can make any of them the extreme: a 40 by 10
  // control turned a quarter gives a 10 by 40 box.
  const Vec2 pts[4] = {xf.apply({0, 0}), xf.apply({s.x, 0}), xf.apply({0, s.y}), xf.apply(s)};
  float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
  for (const Vec2& p : pts)
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool UiControl::gui_input(const InputEvent& e) {
  Handle<UiControl> me = handle<UiControl>();
  gui_input_signal.emit(e);
  // A listener may have freed this control, and ui_input would then run on a dead object; the
  // event counts as consumed.
  if (!me.alive()) return true;
  return ui_input(e);
}

void UiControl::place(Control* c, Vec2 pos, Vec2 size) {
  const Vec2 p0 = c->position, s0 = c->size();
  c->position = pos;
  c->set_size(size);
  // The size is read back, so what counts is the size the control ended with, not the one asked
  // for.
  if (c->position != p0 || c->size() != s0) layout_moved_ = true;
}

void UiControl::on_enter() { Gui::of(*tree()); }

}  // namespace vorlanes
