// Keyboard and gamepad focus: who holds it, where the arrows and Tab move it, what Enter does.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/ui/gui.h"
#include "platform/ui/ui_control.h"

namespace vorlanes {

// For a button with no part in navigation, out is left as it was.
bool focus_action_of(PadButton b, FocusAction& out) {
  switch (b) {
    case PadButton::A:
      out = FocusAction::Accept;
      return true;
    case PadButton::DpadLeft:
      out = FocusAction::Left;
      return true;
    case PadButton::DpadRight:
      out = FocusAction::Right;
      return true;
    case PadButton::DpadUp:
      out = FocusAction::Up;
      return true;
    case PadButton::DpadDown:
      out = FocusAction::Down;
      return true;
    default:
      return false;
  }
}

UiControl* Gui::focus_owner() const { return focus_.get(); }

// Setting the present owner again emits nothing. focus_ changes before the signals, so a
// focus_exited handler already sees the new owner. That handler may also move the focus again or
// destroy the new control, so focus_entered goes out only if the handle still resolves and still
// holds the focus.
void Gui::set_focus(UiControl* c) {
  UiControl* old = focus_.get();
  if (old == c) return;
  focus_ = c ? c->handle<UiControl>() : Handle<UiControl>();
  Handle<UiControl> next = focus_;
  if (old) old->focus_exited.emit();
  if (UiControl* n = next.get(); n && focus_.get() == n) n->focus_entered.emit();
}

// Runs first in key_input and in layout_pass, so a stale focus is dropped, with its focus_exited,
// before a key is used or a frame is laid out.
void Gui::check_focus() {
  if (UiControl* c = focus_.get(); c && !c->focusable()) set_focus(nullptr);
}

namespace {

// A hidden canvas item or layer cuts off its whole branch. Parents come before their children, and
// this order is what Tab follows and what settles ties in next_focus.
void collect_focusable(Node* n, std::vector<UiControl*>& out) {
  if (n->is_canvas_item() && !static_cast<Node2D*>(n)->visible) return;
  if (n->is_canvas_layer() && !static_cast<CanvasLayer*>(n)->visible) return;
  if (UiControl* c = UiControl::of(n); c && c->focusable()) out.push_back(c);
  for (const auto& k : n->children()) collect_focusable(k.get(), out);
}

Vec2 centre(const Rect2& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

}  // namespace

UiControl* Gui::next_focus(const UiControl* from, FocusAction dir) const {
  if (!from || dir == FocusAction::Accept || !tree()) return nullptr;
  const Vec2 d = dir == FocusAction::Left    ? Vec2(-1, 0)
                 : dir == FocusAction::Right ? Vec2(1, 0)
                 : dir == FocusAction::Up    ? Vec2(0, -1)
                                             : Vec2(0, 1);
  const Vec2 c0 = centre(from->global_rect());
  std::vector<UiControl*> all;
  collect_focusable(&tree()->root(), all);
  UiControl* best = nullptr;
  float best_score = std::numeric_limits<float>::infinity();
  for (UiControl* c : all) {
    if (c == from) continue;
    const Vec2 v = centre(c->global_rect()) - c0;
    // along is the distance in the wanted direction, across the distance to the side of it. Going
    // right, a control 100 straight ahead scores 100 and beats one 40 ahead and 40 down, which
    // scores 40 + 2 * 40 = 120.
    const float along = v.x * d.x + v.y * d.y;
    if (!(along > 0.5f)) continue;
    const float across = std::fabs(v.x * d.y - v.y * d.x);
    const float score = along + 2 * across;
    if (score < best_score) best_score = score, best = c;  // ties: the first in tree order
  }
  return best;
}

UiControl* Gui::next_in_order(const UiControl* from, bool forward) const {
  if (!from || !tree()) return nullptr;
  std::vector<UiControl*> all;
  collect_focusable(&tree()->root(), all);
  const auto it = std::find(all.begin(), all.end(), from);
  if (it == all.end()) return nullptr;
  const size_t n = all.size(), i = static_cast<size_t>(it - all.begin());
  // Adding n before taking 1 away keeps the unsigned index from wrapping below zero: from 0 of 3,
  // backwards gives (0 + 3 - 1) % 3 = 2.
  UiControl* to = all[forward ? (i + 1) % n : (i + n - 1) % n];
  return to == from ? nullptr : to;
}

bool Gui::key_input(const InputEvent& e) {
  check_focus();
  UiControl* c = focus_.get();
  if (!c || !c->can_process()) return false;
  const bool text = e.kind == InputEvent::Kind::Text;
  if (e.kind != InputEvent::Kind::Key && e.kind != InputEvent::Kind::Focus && !text) return false;
  Handle<UiControl> h = focus_;
  // The control gets the event before navigation does, so it can keep arrows or Tab for itself.
  // Its handler may destroy it, hence the handle check before c is used again. Text and releases
  // go to the control only.
  if (c->focus_input(e)) return true;
  if (text) return false;
  if (!h.alive() || !e.pressed) return false;

  // Tab and Shift+Tab walk the controls in the order they were built, round and round.
  if (e.kind == InputEvent::Kind::Key && e.key == key::Tab && !e.alt && !e.ctrl) {
    if (UiControl* n = next_in_order(c, !e.shift)) set_focus(n);
    return true;
  }
  FocusAction a;
  if (e.kind == InputEvent::Kind::Focus) {
    a = e.action;
  } else if (e.key == key::Left) {
    a = FocusAction::Left;
  } else if (e.key == key::Right) {
    a = FocusAction::Right;
  } else if (e.key == key::Up) {
    a = FocusAction::Up;
  } else if (e.key == key::Down) {
    a = FocusAction::Down;
  } else if ((e.key == key::Enter || e.key == key::KpEnter || e.key == key::Space) && !e.alt) {
    // A held key is swallowed without accepting again, so one press accepts once.
    if (e.repeat) return true;
    a = FocusAction::Accept;
  } else {
    return false;
  }
  if (a == FocusAction::Accept) {
    c->accept();
  } else if (UiControl* n = next_focus(c, a)) {
    set_focus(n);
  }
  // An arrow with no control that way still counts as handled.
  return true;
}

}  // namespace vorlanes
