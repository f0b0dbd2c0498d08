#include "platform/ui/gui.h"

#include <unordered_map>

#include "platform/ui/containers.h"
#include "platform/ui/ui_control.h"

namespace vorlanes {

Gui::Gui() {
  name = "gui";
  pause_mode = PauseMode::Always;
}

Gui* Gui::find(SceneTree& tree) {
  // The last one found, while it lives in that tree (a tree made later at the same address
  // finds the old service gone).
  static std::unordered_map<const SceneTree*, Handle<Gui>> known;
  if (auto it = known.find(&tree); it != known.end()) {
    if (Gui* g = it->second.get(); g && g->tree() == &tree && !g->queued_for_free()) return g;
    known.erase(it);
  }
  for (const auto& c : tree.root().children())
    if (auto* g = dynamic_cast<Gui*>(c.get()); g && !g->queued_for_free()) {
      known[&tree] = g->handle<Gui>();
      return g;
    }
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
  UiControl* u = c->as_ui_control();
  Vec2 s = c->size();
  if (u) {
    const Vec2 m = c->minimum_size();
    if (s.x <= u->laid_minimum_.x) s.x = m.x;
    if (s.y <= u->laid_minimum_.y) s.y = m.y;
  }
  UiControl::place(c, c->position, s);
  if (u) u->laid_minimum_ = c->minimum_size();
}

void Gui::layout_node(Node* n, bool in_container) {
  if (n->is_canvas_item() && !static_cast<Node2D*>(n)->visible) return;
  if (n->is_canvas_layer() && !static_cast<CanvasLayer*>(n)->visible) return;
  UiControl* u = UiControl::of(n);
  auto* container = u && u->is_container() ? static_cast<UiContainer*>(u) : nullptr;
  if (n->is_control()) {
    auto* c = static_cast<Control*>(n);
    if (!in_container) fit_top_level(c);
    if (container) container->sort_children();
  }
  for (int i = 0; i < n->child_count(); ++i)
    layout_node(n->child(i), container && n->child(i)->is_control());
}

void Gui::layout_pass() {
  check_focus();
  // A wrapped text's height follows the width its container gave it in the round before:
  // rounds go on until nothing moves (a few at most).
  static uint64_t rounds = 0;
  for (int round = 0; round < 4; ++round) {
    UiControl::layout_round_ = ++rounds;
    UiControl::layout_moved_ = false;
    layout_node(&tree()->root(), false);
    if (!UiControl::layout_moved_) break;
  }
  UiControl::layout_round_ = 0;
}

}  // namespace vorlanes
