/*
 * Runs a tree of nodes frame by frame: queued input is dispatched, clocks, timers, tweens and
 * waiting sequences move on, nodes update, deferred calls and frees run, and the result is laid
 * out and painted. Lists that callbacks may add to are moved out before they are worked through,
 * so a callback can queue more without disturbing the loop. Nodes are kept as handles across calls
 * into game code, since such a call may free them. Painting and pointer hits share the list from
 * paint_order(): what is painted last is hit first.
 */
#include "platform/scene_tree.h"

#include <algorithm>

namespace vorlanes {

SceneTree::SceneTree(int width, int height)
    : root_(std::make_unique<Node>()), screen_(width, height) {
  root_->name = "root";
  root_->enter(this);
}

SceneTree::~SceneTree() {
  // Every node leaves the tree here (unless its host already made them); then the members go:
  // the sequences (Scheduler) before the nodes, so no sequence outlives the nodes it was
  // running for.
  leave_all();
}

void SceneTree::leave_all() {
  if (root_->inside_tree()) root_->exit();
}

void SceneTree::call_deferred(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(deferred_mutex_);
  deferred_.push_back(std::move(fn));
}

void SceneTree::frame(double real_dt) {
  ++frames_;
  // The cap of 16 rounds stops handlers that answer each event with a new one from holding the
  // frame for ever; what is left over stays queued for the next frame.
  for (int round = 0; round < 16 && !input_.empty(); ++round) {  // handlers may feed more events
    auto events = std::move(input_);
    input_.clear();
    for (const auto& e : events) dispatch(e);
  }
  // Runs even without events, since a control can move or appear under a pointer that rests.
  update_hover();
  scheduler_.drain();

  clocks_.advance(real_dt);

  // A due wait_seconds() only puts its sequence on the ready queue; the drain below resumes it in
  // this same frame.
  timers_.fire_due();
  tweens_.step(clocks_);
  scheduler_.drain();

  // A sequence that began to wait for the next frame earlier in this frame, say in the drain
  // above, is already released here; one that begins to wait later is released in the next frame.
  scheduler_.release_next_frame();
  scheduler_.drain();

  process_nodes();
  scheduler_.drain();

  run_deferred();
  scheduler_.drain();
  flush_frees();

  layout_and_after();
  // With paint_every_ at 3, frames 3, 6 and 9 paint. set_paint_every() keeps the value at 1 or
  // more, so the remainder never divides by zero.
  if (paint_every_ == 1 || frames_ % static_cast<uint64_t>(paint_every_) == 0) paint();
}

void SceneTree::layout_and_after() {
  if (before_paint) before_paint();
  if (after_layout_.empty()) return;
  auto calls = std::move(after_layout_);
  after_layout_.clear();
  for (auto& fn : calls)
    if (fn) fn();
  scheduler_.drain();
  if (before_paint) before_paint();
}

// A snapshot in tree order, parents before children. Children are pushed last to first so that the
// first is popped first: a root with A (holding A1) and B gives root, A, A1, B.
std::vector<Handle<Node>> SceneTree::walk() const {
  std::vector<Handle<Node>> out;
  std::vector<const Node*> stack{root_.get()};
  while (!stack.empty()) {
    const Node* n = stack.back();
    stack.pop_back();
    out.push_back(n->handle());
    for (int i = n->child_count() - 1; i >= 0; --i) stack.push_back(n->child(i));
  }
  return out;
}

void SceneTree::process_nodes() {
  for (const auto& h : walk()) {
    Node* n = h.get();
    // An earlier node's process() may have freed or removed this one. Nodes added during the pass
    // are not in the snapshot and first update in the next frame.
    if (!n || !n->inside_tree() || n->queued_for_free()) continue;
    bool always = n->runs_always();
    if (!always && paused()) continue;
    n->process(clocks_.dt(always ? ClockKind::Always : ClockKind::Game));
  }
}

void SceneTree::run_deferred() {
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard<std::mutex> lock(deferred_mutex_);
    // The lock covers only the swap. The calls run unlocked, so one of them may use
    // call_deferred() without blocking on the mutex; its call then waits for the next frame.
    calls.swap(deferred_);
  }
  for (auto& fn : calls)
    if (fn) fn();
}

void SceneTree::flush_frees() {
  // Freeing a node can queue further nodes, so this repeats until none are left.
  while (!to_free_.empty()) {
    auto batch = std::move(to_free_);
    to_free_.clear();
    for (auto& h : batch) {
      Node* n = h.get();
      // Skips a node that is already gone, for instance queued twice or freed along with its
      // parent. The root has no parent and is never freed here.
      if (!n || !n->parent() || !n->inside_tree()) continue;
      n->parent()->remove_child(n);  // the returned owner frees the subtree here
    }
  }
}

// ---- drawing order ----

void SceneTree::collect(Node* n, const Transform2D& xf, const Color& mod, int z, int layer,
                        int canvas, int& canvases, std::vector<PaintItem>& out) const {
  Transform2D t = xf;
  Color m = mod;
  if (n->is_canvas_layer()) {
    auto* cl = static_cast<CanvasLayer*>(n);
    // Returning before the loop over the children hides the whole subtree, here and for a hidden
    // 2D node below.
    if (!cl->visible) return;
    // A canvas layer starts afresh: the transform, colour and z of the nodes above do not reach
    // its children.
    t = Transform2D::translation(cl->offset);
    m = Color::white();
    z = 0;
    layer = cl->layer;
    // The counter is shared by the whole walk, so two canvas layers with the same layer number
    // still get different canvases and their z-indexes never mix.
    canvas = ++canvases;
  } else if (n->is_canvas_item()) {
    auto* n2 = static_cast<Node2D*>(n);
    if (!n2->visible) return;
    t = xf * n2->local_transform();
    m = mod * n2->modulate;
    // z adds up along the branch: a child at -2 under a parent at 5 paints at 3.
    z = std::clamp(z + n2->z_index, -4096, 4096);
    out.push_back({n2, t, m, z, layer, canvas});
  }
  for (const auto& c : n->children()) collect(c.get(), t, m, z, layer, canvas, canvases, out);
}

std::vector<SceneTree::PaintItem> SceneTree::paint_order() const {
  std::vector<PaintItem> items;
  int canvases = 0;
  collect(root_.get(), Transform2D{}, Color::white(), 0, 0, 0, canvases, items);
  // The sort must be stable: items equal in layer, canvas and z keep the tree order in which they
  // were collected.
  std::stable_sort(items.begin(), items.end(), [](const PaintItem& a, const PaintItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.canvas != b.canvas) return a.canvas < b.canvas;
    return a.z < b.z;
  });
  return items;
}

void SceneTree::paint() {
  screen_.fill(clear_color.to8());
  DrawTarget target(screen_);
  for (const auto& it : paint_order()) {
    target.set_base(it.xf, it.mod);
    it.node->paint(target);
  }
}

// ---- input ----

Control* SceneTree::control_at(Vec2 p) {
  auto items = paint_order();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->node->is_control()) continue;
    auto* c = static_cast<Control*>(it->node);
    if (c->mouse_filter == MouseFilter::Ignore || !c->can_process()) continue;
    // The inverse transform takes the screen point into the control's own space, where has_point()
    // tests it.
    if (c->has_point(it->xf.inverse().apply(p))) return c;
  }
  return nullptr;
}

namespace {
InputEvent localised(const InputEvent& e, const Control* c) {
  InputEvent l = e;
  l.pos = c->to_local(e.pos);
  return l;
}
Control* parent_control(Control* c) {
  Node* p = c->parent();
  return p && p->is_control() ? static_cast<Control*>(p) : nullptr;
}
}  // namespace

void SceneTree::update_hover() {
  if (!pointer_known_) return;
  Control* now = control_at(pointer_);
  Control* before = hover_.get();
  if (now == before) return;
  // on_mouse_exit() may free the new control or change the hover again. The handle, and the second
  // look at hover_, keep on_mouse_enter() from reaching a control that is no longer hovered.
  Handle<Control> next = now ? now->handle<Control>() : Handle<Control>();
  hover_ = next;
  if (before) {
    before->hovered_ = false;
    before->on_mouse_exit();
  }
  if (Control* c = next.get(); c && hover_.get() == c) {
    c->hovered_ = true;
    c->on_mouse_enter();
  }
}

namespace {
bool is_held_button(const InputEvent& e) {
  return e.kind == InputEvent::Kind::MouseButton && e.button != MouseButton::None &&
         e.button != MouseButton::WheelUp && e.button != MouseButton::WheelDown;
}
unsigned bit_of(MouseButton b) { return 1u << static_cast<int>(b); }
}  // namespace

bool SceneTree::button_held(MouseButton b) const { return (held_ & bit_of(b)) != 0; }

void SceneTree::drop_capture() {
  Handle<Control> h = capture_;
  // Cleared before the callback, so on_press_cancelled() already finds no capture.
  capture_ = {};
  capture_button_ = MouseButton::None;
  if (Control* c = h.get()) c->on_press_cancelled();
}

void SceneTree::cancel_press() {
  swallow_release_ |= held_;
  drop_capture();
  if (Control* c = hover_.get()) {
    hover_ = {};
    c->hovered_ = false;
    c->on_mouse_exit();
  }
  hover_ = {};
  pointer_known_ = false;  // until the pointer moves again
}

void SceneTree::dispatch(const InputEvent& e) {
  const bool held_button = is_held_button(e);
  bool swallowed = false;  // the release of a cancelled press
  if (held_button) {
    const unsigned bit = bit_of(e.button);
    if (e.pressed) {
      held_ |= bit;
      // A new press drops an old mark, so that its own release is delivered.
      swallow_release_ &= ~bit;
    } else {
      held_ &= ~bit;
      swallowed = (swallow_release_ & bit) != 0;
      swallow_release_ &= ~bit;
    }
  }
  if (e.is_pointer() && !swallowed) {
    pointer_ = e.pos;
    pointer_known_ = true;
    update_hover();
  }
  // Taken after the hover update, whose callbacks may change the tree.
  auto nodes = walk();
  auto each_front_first = [&](auto fn) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
      Node* n = it->get();
      if (!n || !n->inside_tree() || !n->can_process()) continue;
      if (fn(n)) return true;
    }
    return false;
  };
  if (each_front_first([&](Node* n) { return n->input(e); })) {
    // The pre-pass took the release that ends a capture: the press is over all the same.
    if (held_button && !e.pressed && capture_.get() && e.button == capture_button_) drop_capture();
    return;
  }
  if (swallowed) return;
  if (e.is_pointer() && gui_dispatch(e))
    return;  // keys reach controls through focus, with the controls
  if (!e.is_pointer() && gui_key_input && gui_key_input(e)) return;
  each_front_first([&](Node* n) { return n->unhandled_input(e); });
}

bool SceneTree::gui_dispatch(const InputEvent& e) {
  if (Control* c = capture_.get()) {
    if (c->inside_tree() && c->visible_in_tree() && c->can_process()) {
      bool ends =
          e.kind == InputEvent::Kind::MouseButton && !e.pressed && e.button == capture_button_;
      // The capture ends before the control hears the release, so its handler may start afresh.
      if (ends) capture_ = {}, capture_button_ = MouseButton::None;
      c->gui_input(localised(e, c));
      return true;
    }
    drop_capture();  // hidden, paused or gone out of the tree: its press is over
  }
  Control* hit = control_at(e.pos);
  // The event climbs from the control that was hit through its parents until one takes it or stops
  // it, and ends at the first parent that is not a control.
  for (Control* c = hit; c; c = parent_control(c)) {
    if (c->mouse_filter == MouseFilter::Ignore || !c->can_process() || !c->visible_in_tree())
      continue;
    // gui_input() may free the control, so the handle is made first and tested before c is used
    // again.
    Handle<Control> h = c->handle<Control>();
    bool took = c->gui_input(localised(e, c));
    if (!h.alive()) return true;  // it freed itself at once
    if (took || c->mouse_filter == MouseFilter::Stop) {
      bool wheel = e.button == MouseButton::WheelUp || e.button == MouseButton::WheelDown;
      if (e.kind == InputEvent::Kind::MouseButton && e.pressed && !wheel) {
        capture_ = h;
        capture_button_ = e.button;
      }
      return true;
    }
  }
  return false;
}

}  // namespace vorlanes
