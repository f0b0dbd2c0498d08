#pragma once
// The scene tree's nodes. A Node owns its children (tree order = order of children); Node2D adds
// a transform, a z-index relative to its parent, visibility of its subtree and a modulate colour
// (opacity is its alpha) that its children inherit; CanvasLayer starts a canvas of its own, drawn
// above or below the others by its layer number and moved as a whole by its offset.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/draw_target.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/scheduler.h"
#include "platform/timer.h"
#include "platform/tween.h"

namespace vorlanes {

class SceneTree;
class Node;
class Host;

// A weak handle: tells whether the node still exists, and reaches it if so.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::weak_ptr<Node*> life) : life_(std::move(life)) {}
  bool alive() const { return !life_.expired(); }
  T* get() const {
    auto p = life_.lock();
    return p ? static_cast<T*>(*p) : nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return alive(); }
  template <class U>
  Handle<U> as() const {
    return Handle<U>(life_);
  }

 private:
  std::weak_ptr<Node*> life_;
};

enum class PauseMode { Inherit, Pausable, Always };

class Node {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name;

  // Children, in tree order. add_child appends and enters the tree when this node is in it.
  Node* add_child(std::unique_ptr<Node> child);
  template <class T, class... A>
  T* add(A&&... args) {
    return static_cast<T*>(add_child(std::make_unique<T>(std::forward<A>(args)...)));
  }
  // Leaves the tree and hands the child to the caller (nullptr when it is no child of this node).
  std::unique_ptr<Node> remove_child(Node* child);
  void move_child(Node* child, int index);
  Node* parent() const { return parent_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Node* child(int i) const { return children_[i].get(); }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  int index_in_parent() const;

  SceneTree* tree() const { return tree_; }
  bool inside_tree() const { return tree_ != nullptr; }
  // The host running the tree (host.h), or nullptr outside a tree or in a bare one.
  Host* host() const;

  // Freed with its subtree at the end of the frame (after the deferred calls); safe from inside
  // the node's own callbacks. A node outside the tree is freed at the end of the frame in which
  // it enters one.
  void queue_free();
  bool queued_for_free() const { return queued_; }
  // Every child freed so, and the drawn ones hidden at once, so that a row filled again in
  // the same frame never shows the old ones.
  void queue_free_children();

  template <class T = Node>
  Handle<T> handle() const {
    return Handle<T>(life_);
  }
  // Expires when the node is destroyed: a guard for signal slots.
  std::weak_ptr<const void> life() const { return life_; }

  // Pausable nodes stop (no process, no input, no tweens) while the tree is paused;
  // Always nodes run on; Inherit takes the parent's mode (pausable at the root).
  PauseMode pause_mode = PauseMode::Inherit;
  bool runs_always() const;
  bool can_process() const;

  // Work tied to the node: it stops when the node leaves the tree (freed or removed, even to
  // join it again elsewhere), with no handle check needed after each wait.
  // A tween bound to this node (see tween.h). Made outside the tree, it starts when the node
  // enters one; if the node is destroyed first, it ends without running.
  TweenRef create_tween();
  // A sequence (task.h), started at once; destroyed wherever it waits when the node leaves.
  // On the node's clock: game time, or the always-running clock when the node runs always.
  SpawnHandle spawn(Task<void> task);
  // A one-shot timer and a repeating one (timer.h) on the node's clock, cancelled when the
  // node leaves.
  TimerQueue::Id after(double seconds, std::function<void()> fn);
  TimerQueue::Id every(double period, std::function<void()> fn);
  void cancel_timer(TimerQueue::Id id);
  // spawn, after and every throw std::logic_error on a node outside the tree: there is no
  // clock to run them on.
  ClockKind clock() const { return runs_always() ? ClockKind::Always : ClockKind::Game; }

  // Per-frame update, in tree order, with the frame's step on the node's clock.
  virtual void process(double dt) { (void)dt; }
  // Drawing, in the node's own coordinates (2D nodes only).
  virtual void paint(DrawTarget& target) { (void)target; }
  virtual void on_enter() {}  // after the node joins the tree, parents before children
  virtual void on_exit() {}   // before it leaves, children before parents
  // Input before the controls, and input no control took; true consumes the event.
  virtual bool input(const InputEvent& e) {
    (void)e;
    return false;
  }
  virtual bool unhandled_input(const InputEvent& e) {
    (void)e;
    return false;
  }

  // What the tree's walks need to know about a node.
  virtual bool is_canvas_item() const { return false; }
  virtual bool is_canvas_layer() const { return false; }
  virtual bool is_control() const { return false; }

 private:
  friend class SceneTree;
  void enter(SceneTree* t);
  void exit();
  void stop_tied_work();
  void require_tree(const char* what) const;

  Node* parent_ = nullptr;
  SceneTree* tree_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::shared_ptr<Node*> life_;
  bool queued_ = false;
  std::vector<TweenRef> waiting_tweens_;  // made outside the tree, started when it enters
  std::vector<std::weak_ptr<Tween>> tweens_;
  std::vector<TimerQueue::Id> timers_;
  std::vector<SpawnHandle> sequences_;
};

class Node2D : public Node {
 public:
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;  // radians, clockwise on screen (y points down)
  Vec2 pivot;          // scale and rotation happen about this local point
  int z_index = 0;     // added to the parent's
  bool visible = true;
  Color modulate = Color::white();  // multiplied into the children's

  float opacity() const { return modulate.a; }
  void set_opacity(float a) { modulate.a = a; }

  // Local to parent: translate(position) · about pivot: rotate · scale.
  Transform2D local_transform() const;
  // Local to screen, through the parents and the canvas layer.
  Transform2D global_transform() const;
  bool visible_in_tree() const;
  // Screen point to local coordinates.
  Vec2 to_local(Vec2 screen) const { return global_transform().inverse().apply(screen); }

  bool is_canvas_item() const override { return true; }
};

class CanvasLayer : public Node {
 public:
  int layer = 0;  // higher layers are drawn above (the stage 0, the interface above it)
  Vec2 offset;    // moves the whole layer (a screen shake moves the stage's)
  bool visible = true;
  bool is_canvas_layer() const override { return true; }
};

}  // namespace vorlanes
