#include "platform/ui/gui.h"

#include "platform/ui/containers.h"
#include "platform/ui/ui_control.h"

namespace vorlanes {

Gui::Gui() {
  name = "gui";
  pause_mode = PauseMode::Always;
}

Gui* Gui::find(SceneTree& tree) {
  for (const auto& c : tree.root().children())
    if (auto* g = dynamic_cast<Gui*>(c.get()); g && !g->queued_for_free()) return g;
  return nullptr;
}

Gui& Gui::of(SceneTree& tree) {
  if (Gui* g = find(tree)) return *g;
  return *tree.root().add<Gui>();
}

void Gui::on_enter() {
  SceneTree* t = tree();
  t->gui_key_input = [this](const InputEvent& e) { return key_input(e); };
  t->before_paint = [this] { layout_pass(); };
}

void Gui::on_exit() {
  tree()->gui_key_input = nullptr;
  tree()->before_paint = nullptr;
}

// A control outside any container keeps the size it was given, grown to its minimum; on an
// axis where it sat at its minimum it follows the minimum, shrinking with its content.
void Gui::fit_top_level(Control* c) {
  auto* u = dynamic_cast<UiControl*>(c);
  Vec2 s = c->size();
  if (u) {
    const Vec2 m = c->minimum_size();
    if (s.x <= u->laid_minimum_.x) s.x = m.x;
    if (s.y <= u->laid_minimum_.y) s.y = m.y;
  }
  c->set_size(s);
  if (u) u->laid_minimum_ = c->minimum_size();
}

void Gui::layout_node(Node* n, bool in_container) {
  if (n->is_canvas_item() && !static_cast<Node2D*>(n)->visible) return;
  if (n->is_canvas_layer() && !static_cast<CanvasLayer*>(n)->visible) return;
  auto* container = dynamic_cast<UiContainer*>(n);
  if (n->is_control()) {
    auto* c = static_cast<Control*>(n);
    if (!in_container) fit_top_level(c);
    if (container) container->sort_children();
  }
  for (int i = 0; i < n->child_count(); ++i) layout_node(n->child(i), container && n->child(i)->is_control());
}

void Gui::layout_pass() {
  check_focus();
  // Twice: a wrapped text's height follows the width its container gave it.
  for (int round = 0; round < 2; ++round) layout_node(&tree()->root(), false);
}

}  // namespace vorlanes
