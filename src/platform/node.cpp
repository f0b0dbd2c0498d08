/*
 * Keeps the ownership tree of nodes and carries entering and leaving the scene tree down through
 * it. Entering sets tree_, hands over the tweens made beforehand, calls on_enter, then goes on to
 * the children; leaving takes the children first, then calls on_exit, stops the tied work and
 * clears tree_. Those callbacks may add, move or destroy nodes, so both walks go by handles, which
 * expire with their node. Tweens, timers and sequences are recorded on the node as they are made,
 * so that leaving can stop them. Transforms and visibility are found by climbing the parents up to
 * the nearest canvas layer.
 */
#include "platform/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene_tree.h"

namespace vorlanes {

Node::Node() : life_(std::make_shared<Node*>(this)) {}

Node::~Node() {
  life_.reset();                              // handles expire before the children go
  for (auto& t : waiting_tweens_) t->kill();  // never started: their waiters go on
  children_.clear();
}

Node* Node::add_child(std::unique_ptr<Node> child) {
  if (!child || child->parent_ || child.get() == this) return nullptr;
  Node* c = child.get();
  c->parent_ = this;
  children_.push_back(std::move(child));
  // The child is already linked and owned here, so its on_enter can see its parent and siblings.
  if (tree_) c->enter(tree_);
  return c;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const auto& p) { return p.get() == child; });
  if (it == children_.end()) return nullptr;
  if (child->tree_) child->exit();
  // exit callbacks may have moved children: look again
  it = std::find_if(children_.begin(), children_.end(),
                    [child](const auto& p) { return p.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  return out;
}

void Node::move_child(Node* child, int index) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const auto& p) { return p.get() == child; });
  if (it == children_.end()) return;
  std::unique_ptr<Node> c = std::move(*it);
  children_.erase(it);
  // Clamped after the erase, so the size no longer counts the child: among three children, index 9
  // becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(children_.size()));
  children_.insert(children_.begin() + index, std::move(c));
}

int Node::index_in_parent() const {
  if (!parent_) return -1;
  for (int i = 0; i < parent_->child_count(); ++i)
    if (parent_->child(i) == this) return i;
  return -1;
}

void Node::queue_free() {
  if (queued_) return;
  queued_ = true;
  if (tree_) {
    // Outside a tree only the flag is set; enter() reads it and registers the node then.
    tree_->free_at_frame_end(handle());
  }
}

void Node::queue_free_children() {
  for (int i = child_count() - 1; i >= 0; --i) {
    Node* c = child(i);
    c->queue_free();
    if (c->is_canvas_item()) static_cast<Node2D*>(c)->visible = false;
  }
}

Host* Node::host() const { return tree_ ? tree_->host() : nullptr; }

// The nearest node with a mode other than Inherit decides, starting with this one.
bool Node::runs_always() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->pause_mode == PauseMode::Always) return true;
    if (n->pause_mode == PauseMode::Pausable) return false;
  }
  return false;
}

bool Node::can_process() const { return runs_always() || !(tree_ && tree_->paused()); }

TweenRef Node::create_tween() {
  TweenRef t;
  if (tree_) {
    t = tree_->tweens().create(this);
  } else {
    t = TweenRunner::make_bound(this);
    waiting_tweens_.push_back(t);
  }
  std::erase_if(tweens_, [](const std::weak_ptr<Tween>& w) {
    auto p = w.lock();
    return !p || p->has_ended();
  });
  tweens_.push_back(t);
  return t;
}

void Node::require_tree(const char* what) const {
  if (!tree_)
    throw std::logic_error(std::string(what) + " on node '" + name +
                           "', which is outside the tree");
}

SpawnHandle Node::spawn(Task<void> task) {
  require_tree("spawn");
  std::erase_if(sequences_, [](const SpawnHandle& h) { return !h.alive(); });
  SceneTree* t = tree_;
  // Recorded before it runs: a sequence that leaves the tree at once is stopped too.
  SpawnHandle h = t->scheduler().spawn_later(std::move(task));
  sequences_.push_back(h);
  t->scheduler().start(h);
  return h;
}

TimerQueue::Id Node::after(double seconds, std::function<void()> fn) {
  require_tree("after");
  // Ids no longer pending are pruned before each addition, so a long-lived node does not pile up
  // spent timers.
  std::erase_if(timers_, [this](TimerQueue::Id id) { return !tree_->timers().pending(id); });
  timers_.push_back(tree_->timers().after(clock(), seconds, std::move(fn)));
  return timers_.back();
}

TimerQueue::Id Node::every(double period, std::function<void()> fn) {
  require_tree("every");
  std::erase_if(timers_, [this](TimerQueue::Id id) { return !tree_->timers().pending(id); });
  timers_.push_back(tree_->timers().every(clock(), period, std::move(fn)));
  return timers_.back();
}

void Node::cancel_timer(TimerQueue::Id id) {
  if (tree_) tree_->timers().cancel(id);
  std::erase(timers_, id);
}

void Node::stop_tied_work() {
  // Each list is moved out before its loop, so work that a kill or cancel sets off can change the
  // member without upsetting the iteration. tree_ must still be set here for the timers.
  auto tweens = std::move(tweens_);
  tweens_.clear();
  for (auto& w : tweens)
    if (auto t = w.lock()) t->kill();
  auto timers = std::move(timers_);
  timers_.clear();
  for (auto id : timers) tree_->timers().cancel(id);
  auto sequences = std::move(sequences_);
  sequences_.clear();
  for (auto& h : sequences) h.cancel();
}

void Node::enter(SceneTree* t) {
  tree_ = t;
  auto waiting = std::move(waiting_tweens_);
  waiting_tweens_.clear();
  for (auto& tw : waiting) t->tweens().adopt(std::move(tw));
  on_enter();
  // on_enter may add or remove children: walk by handles
  std::vector<Handle<Node>> kids;
  for (auto& c : children_) kids.push_back(c->handle());
  for (auto& h : kids)
    if (Node* c = h.get(); c && c->parent_ == this && !c->tree_) c->enter(t);
  if (queued_) t->free_at_frame_end(handle());
}

void Node::exit() {
  std::vector<Handle<Node>> kids;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) kids.push_back((*it)->handle());
  for (auto& h : kids)
    if (Node* c = h.get(); c && c->tree_) c->exit();
  on_exit();
  stop_tied_work();
  // Cleared last: on_exit can still use the tree, and whatever it starts there is stopped as well.
  tree_ = nullptr;
}

Transform2D Node2D::local_transform() const {
  // Applied right to left. With position (100, 0), pivot (10, 0), scale 2 and no rotation, local
  // (10, 0) lands on (110, 0) and the origin on (90, 0).
  Transform2D t = Transform2D::translation(position + pivot) * Transform2D::rotation(rotation) *
                  Transform2D::scaling(scale) * Transform2D::translation(-pivot);
  if (rotation == 0) t.b = t.c = 0;  // exact zeros keep unrotated drawing on its fast paths
  return t;
}

Transform2D Node2D::global_transform() const {
  Transform2D t = local_transform();
  for (const Node* n = parent(); n; n = n->parent()) {
    // The climb ends at the layer, so 2D nodes above it do not move what it holds. Plain nodes on
    // the way add nothing.
    if (n->is_canvas_layer())
      return Transform2D::translation(static_cast<const CanvasLayer*>(n)->offset) * t;
    if (n->is_canvas_item()) t = static_cast<const Node2D*>(n)->local_transform() * t;
  }
  return t;
}

bool Node2D::visible_in_tree() const {
  for (const Node* n = this; n; n = n->parent()) {
    if (n->is_canvas_item() && !static_cast<const Node2D*>(n)->visible) return false;
    // The layer's own flag settles it: a hidden node above the layer does not hide its contents.
    if (n->is_canvas_layer()) return static_cast<const CanvasLayer*>(n)->visible;
  }
  return true;
}

}  // namespace vorlanes
