#pragma once
// Owns the root sequences and resumes waiting ones from its ready queue.
#include <coroutine>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/task.h"
#include "platform/timer.h"

namespace vorlanes {

class Scheduler;

// Names a spawned root sequence; valid while its scheduler lives.
struct SpawnHandle {
  Scheduler* sched = nullptr;
  uint64_t id = 0;
  bool alive() const;
  // Destroys the sequence wherever it waits; it will not resume. Nothing when it has ended.
  void cancel() const;
};

class Scheduler {
 public:
  explicit Scheduler(TimerQueue& timers) : timers_(timers) {}
  ~Scheduler();  // destroys every root still waiting
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Starts a root sequence at once; it runs until its first wait.
  SpawnHandle spawn(Task<void> task);
  // The same in two steps: the root exists (and can be killed) before it first runs.
  SpawnHandle spawn_later(Task<void> task);
  void start(const SpawnHandle& h);
  // Destroys a root (deferred to its next suspension when it is the one running).
  void kill(uint64_t root);
  bool alive(uint64_t root) const { return roots_.count(root) != 0; }
  size_t root_count() const { return roots_.size(); }

  // Puts a finished wait on the ready queue.
  void make_ready(std::shared_ptr<WaitNode> node);
  // Resumes the waits that were ready when it was called; those made ready meanwhile wait
  // for the next drain.
  void drain();
  // Makes ready every sequence that waits for the next frame (those that wait from now on
  // belong to the frame after).
  void release_next_frame();
  size_t ready_count() const { return ready_.size(); }

  TimerQueue& timers() { return timers_; }
  void add_next_frame(std::shared_ptr<WaitNode> node) { next_frame_.push_back(std::move(node)); }

 private:
  friend void detail::root_finished(Scheduler*, uint64_t);
  void run(uint64_t root, std::coroutine_handle<> h);
  void destroy_root(uint64_t root);

  TimerQueue& timers_;
  std::map<uint64_t, std::coroutine_handle<>> roots_;
  std::vector<uint64_t> running_, doomed_, finished_, unstarted_;
  std::vector<std::shared_ptr<WaitNode>> ready_, next_frame_;
  uint64_t next_id_ = 0;
};

// Awaitable: `seconds` on `clock` (game time by default: faster at a higher speed, stopped
// while the game is paused).
struct WaitSeconds : detail::Suspension {
  double seconds;
  ClockKind clock;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    node = detail::arm(h);
    auto n = node;
    n->sched->timers().after(clock, seconds, [n] {
      if (n->h) n->sched->make_ready(n);
    });
  }
  void await_resume() noexcept {}
};
inline WaitSeconds wait_seconds(double seconds, ClockKind clock = ClockKind::Game) {
  WaitSeconds w;
  w.seconds = seconds;
  w.clock = clock;
  return w;
}

// Awaitable: resumes at the next frame's next-frame step, also while the game is paused.
struct NextFrame : detail::Suspension {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    node = detail::arm(h);
    node->sched->add_next_frame(node);
  }
  void await_resume() noexcept {}
};
inline NextFrame next_frame() { return {}; }

}  // namespace vorlanes
