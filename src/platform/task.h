#pragma once
// Sequences as C++20 coroutines. A Task<T> is lazy: it runs when awaited, or when spawned as a
// root sequence, which the scheduler owns and may destroy while it waits. Every wait (seconds on a
// clock, the next frame, a signal, a completion) suspends on a WaitNode; whatever ends the wait
// puts the node on the scheduler's ready queue, and the scheduler resumes it at the next fixed
// drain point of the frame, never inside the emit or complete call. Destroying a waiting sequence
// disarms its node, so a node already queued or still held by a timer or a signal resumes nothing.
//
// Sequences take their parameters by value: a reference may dangle across a suspension.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vorlanes {

class Scheduler;

struct WaitNode {
  std::coroutine_handle<> h;  // empty once resumed or disarmed
  Scheduler* sched = nullptr;
  uint64_t root = 0;
};

namespace detail {

struct PromiseBase {
  Scheduler* sched = nullptr;
  uint64_t root = 0;               // the root sequence this frame runs under
  std::coroutine_handle<> parent;  // the awaiting sequence; none for a root
  std::suspend_always initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { std::terminate(); }
};

void root_finished(Scheduler* s, uint64_t root);

template <class P>
struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    PromiseBase& p = h.promise();
    if (p.parent) return p.parent;
    root_finished(p.sched, p.root);  // destroys this frame
    return std::noop_coroutine();
  }
  void await_resume() noexcept {}
};

// Arms a wait: the node records the suspended sequence and its scheduler.
template <class P>
std::shared_ptr<WaitNode> arm(std::coroutine_handle<P> h) {
  static_assert(std::is_base_of_v<PromiseBase, P>, "waits are for Task sequences");
  auto n = std::make_shared<WaitNode>();
  n->h = h;
  n->sched = h.promise().sched;
  n->root = h.promise().root;
  return n;
}

// Base of every wait awaiter: disarms the node when the waiting frame is destroyed.
struct Suspension {
  std::shared_ptr<WaitNode> node;
  Suspension() = default;
  Suspension(Suspension&& o) noexcept : node(std::move(o.node)) {}
  Suspension(const Suspension&) = delete;
  ~Suspension() {
    if (node) node->h = nullptr;
  }
};

// What a promise keeps of a sequence's result: a value, or nothing for Task<void>.
template <class T>
struct ResultPromise : PromiseBase {
  std::optional<T> value;
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  T take() { return std::move(*value); }
};
template <>
struct ResultPromise<void> : PromiseBase {
  void return_void() {}
  void take() {}
};

}  // namespace detail

// A sequence with a result. Name the result before testing it (`const bool ok = co_await f();
// if (!ok) ...`): GCC 12 miscompiles a co_await inside an if's condition (the sequence stalls
// and the heap is corrupted).
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::ResultPromise<T> {
    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    detail::FinalAwaiter<promise_type> final_suspend() noexcept { return {}; }
  };
  using handle_type = std::coroutine_handle<promise_type>;

  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) reset(), h_ = std::exchange(o.h_, {});
    return *this;
  }
  ~Task() { reset(); }

  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    h_.promise().sched = parent.promise().sched;
    h_.promise().root = parent.promise().root;
    h_.promise().parent = parent;
    return h_;
  }
  T await_resume() { return h_.promise().take(); }

  handle_type release() { return std::exchange(h_, {}); }

 private:
  explicit Task(handle_type h) : h_(h) {}
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  handle_type h_;
};

// A one-shot completion: sequences wait until `complete()`; a sequence that waits after it
// does not stop at all. Waiters of a completion destroyed before it completes never resume.
class Completion {
 public:
  Completion() = default;
  Completion(const Completion&) = delete;
  Completion& operator=(const Completion&) = delete;

  void complete();
  bool done() const { return done_; }

  struct Awaiter : detail::Suspension {
    Completion* c;
    bool await_ready() const noexcept { return c->done_; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
      node = detail::arm(h);
      c->waiters_.push_back(node);
    }
    void await_resume() noexcept {}
  };
  Awaiter operator co_await() {
    Awaiter a;
    a.c = this;
    return a;
  }

 private:
  bool done_ = false;
  std::vector<std::shared_ptr<WaitNode>> waiters_;
};

}  // namespace vorlanes
