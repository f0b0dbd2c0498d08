/*
 * Owns the root coroutines and is where they are resumed and destroyed. A finished wait enters the
 * ready queue through make_ready(), drain() hands it to run(), and run() destroys the root
 * afterwards if it ended or was killed meanwhile. Ids count upwards, so a handle to an ended root
 * simply finds nothing.
 */
#include "platform/scheduler.h"

#include <algorithm>

namespace vorlanes {

namespace detail {
void root_finished(Scheduler* s, uint64_t root) { s->finished_.push_back(root); }
}  // namespace detail

bool SpawnHandle::alive() const { return sched && sched->alive(id); }

void SpawnHandle::cancel() const {
  if (sched) sched->kill(id);
}

Scheduler::~Scheduler() {
  while (!roots_.empty()) {
    auto h = roots_.begin()->second;
    // Taken out of the map first, because destroying the frame runs destructors that may call back
    // into the scheduler.
    roots_.erase(roots_.begin());
    h.destroy();
  }
}

SpawnHandle Scheduler::spawn(Task<void> task) {
  SpawnHandle h = spawn_later(std::move(task));
  start(h);
  return h;
}

SpawnHandle Scheduler::spawn_later(Task<void> task) {
  auto h = task.release();
  if (!h) return {};
  uint64_t id = ++next_id_;
  h.promise().sched = this;
  h.promise().root = id;
  roots_[id] = h;
  unstarted_.push_back(id);
  return {this, id};
}

void Scheduler::start(const SpawnHandle& sh) {
  if (sh.sched != this) return;
  auto it = std::find(unstarted_.begin(), unstarted_.end(), sh.id);
  if (it == unstarted_.end()) return;
  unstarted_.erase(it);
  auto r = roots_.find(sh.id);
  if (r != roots_.end()) run(sh.id, r->second);
}

void Scheduler::run(uint64_t root, std::coroutine_handle<> h) {
  running_.push_back(root);
  h.resume();
  running_.pop_back();
  // Roots can nest, as when a sequence spawns another. If this root is still running further out,
  // the outer call does the clean-up.
  if (std::find(running_.begin(), running_.end(), root) != running_.end()) return;
  // The root ended, or asked to be destroyed while it ran: both are done now that it is suspended.
  auto ended = [&](std::vector<uint64_t>& list) {
    auto it = std::find(list.begin(), list.end(), root);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  };
  // Both lists are searched before the test, so a root that ended and was also killed leaves no id
  // behind.
  bool finished = ended(finished_);
  bool doomed = ended(doomed_);
  if (finished || doomed) destroy_root(root);
}

void Scheduler::destroy_root(uint64_t root) {
  std::erase(unstarted_, root);
  auto it = roots_.find(root);
  if (it == roots_.end()) return;
  auto h = it->second;
  roots_.erase(it);
  h.destroy();
}

void Scheduler::kill(uint64_t root) {
  if (!alive(root)) return;
  // A running coroutine must not be destroyed, so it is marked and run() destroys it once it
  // suspends.
  if (std::find(running_.begin(), running_.end(), root) != running_.end()) {
    if (std::find(doomed_.begin(), doomed_.end(), root) == doomed_.end()) doomed_.push_back(root);
    return;
  }
  destroy_root(root);
}

void Scheduler::make_ready(std::shared_ptr<WaitNode> node) {
  if (node && node->h) ready_.push_back(std::move(node));
}

void Scheduler::drain() {
  std::vector<std::shared_ptr<WaitNode>> batch;
  batch.swap(ready_);
  for (auto& n : batch) {
    // Emptying the handle makes each wait resume once; alive() skips roots killed earlier in the
    // batch.
    auto h = std::exchange(n->h, {});
    if (h && alive(n->root)) run(n->root, h);
  }
}

void Scheduler::release_next_frame() {
  std::vector<std::shared_ptr<WaitNode>> batch;
  batch.swap(next_frame_);
  for (auto& n : batch) make_ready(std::move(n));
}

}  // namespace vorlanes
