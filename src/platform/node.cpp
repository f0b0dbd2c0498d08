#include "platform/node.h"

#include <algorithm>

#include "platform/scene_tree.h"

namespace vorlanes {

Node::Node() : life_(std::make_shared<Node*>(this)) {}

Node::~Node() {
  life_.reset();  // handles expire before the children go
  children_.clear();
}

Node* Node::add_child(std::unique_ptr<Node> child) {
  if (!child || child->parent_ || child.get() == this) return nullptr;
  Node* c = child.get();
  c->parent_ = this;
  children_.push_back(std::move(child));
  if (tree_) c->enter(tree_);
  return c;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& p) { return p.get() == child; });
  if (it == children_.end()) return nullptr;
  if (child->tree_) child->exit();
  // exit callbacks may have moved children: look again
  it = std::find_if(children_.begin(), children_.end(), [child](const auto& p) { return p.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  return out;
}

void Node::move_child(Node* child, int index) {
  auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& p) { return p.get() == child; });
  if (it == children_.end()) return;
  std::unique_ptr<Node> c = std::move(*it);
  children_.erase(it);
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
    tree_->free_at_frame_end(handle());
  }
}

bool Node::runs_always() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->pause_mode == PauseMode::Always) return true;
    if (n->pause_mode == PauseMode::Pausable) return false;
  }
  return false;
}

bool Node::can_process() const { return runs_always() || !(tree_ && tree_->paused()); }

TweenRef Node::create_tween() {
  if (!tree_) return std::make_shared<Tween>();  // never stepped: a node outside the tree has no time
  return tree_->tweens().create(this);
}

void Node::enter(SceneTree* t) {
  tree_ = t;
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
  tree_ = nullptr;
}

Transform2D Node2D::local_transform() const {
  Transform2D t = Transform2D::translation(position + pivot) * Transform2D::rotation(rotation) *
                  Transform2D::scaling(scale) * Transform2D::translation(-pivot);
  if (rotation == 0) t.b = t.c = 0;  // exact zeros keep unrotated drawing on its fast paths
  return t;
}

Transform2D Node2D::global_transform() const {
  Transform2D t = local_transform();
  for (const Node* n = parent(); n; n = n->parent()) {
    if (n->is_canvas_layer()) return Transform2D::translation(static_cast<const CanvasLayer*>(n)->offset) * t;
    if (n->is_canvas_item()) t = static_cast<const Node2D*>(n)->local_transform() * t;
  }
  return t;
}

bool Node2D::visible_in_tree() const {
  for (const Node* n = this; n; n = n->parent()) {
    if (n->is_canvas_item() && !static_cast<const Node2D*>(n)->visible) return false;
    if (n->is_canvas_layer()) return static_cast<const CanvasLayer*>(n)->visible;
  }
  return true;
}

}  // namespace vorlanes
