#pragma once
// Signal<Args...>: slots called at once by emit, and sequences that wait for the next emit.
// A waiting sequence gets the emitted values but resumes only at the scheduler's next drain,
// never inside emit. Slots may connect, disconnect and emit while an emit runs; a slot
// connected with a guard is skipped (and dropped) once its guard has expired.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/scheduler.h"

namespace vorlanes {

template <class... Args>
class Signal {
 public:
  using Slot = std::function<void(const Args&...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  uint64_t connect(Slot fn) { return add(std::move(fn), {}, false); }
  // The slot lives only as long as `guard` (a node's life token, for instance).
  uint64_t connect(std::weak_ptr<const void> guard, Slot fn) {
    return add(std::move(fn), std::move(guard), true);
  }
  void disconnect(uint64_t id) {
    for (auto& s : slots_)
      if (s->id == id) s->on = false;
    std::erase_if(slots_, [id](const auto& s) { return s->id == id; });
  }
  void disconnect_all() {
    for (auto& s : slots_) s->on = false;
    slots_.clear();
  }
  size_t slot_count() const { return slots_.size(); }
  size_t waiter_count() const {
    return std::count_if(waiters_.begin(), waiters_.end(),
                         [](const auto& w) { return w->h != nullptr; });
  }

  void emit(const Args&... args) {
    auto waiting = std::move(waiters_);
    waiters_.clear();
    for (auto& w : waiting) {
      if (!w->h) continue;
      w->value.emplace(args...);
      w->sched->make_ready(w);
    }
    auto slots = slots_;  // a slot may change the list
    for (auto& s : slots) {
      if (!s->on) continue;
      if (s->guarded && s->guard.expired()) {
        disconnect(s->id);
        continue;
      }
      s->fn(args...);
    }
  }

  struct Waiter : WaitNode {
    std::optional<std::tuple<Args...>> value;
  };

  struct Awaiter {
    Signal* sig;
    std::shared_ptr<Waiter> node;
    Awaiter(Signal* s) : sig(s) {}
    Awaiter(Awaiter&& o) noexcept : sig(o.sig), node(std::move(o.node)) {}
    ~Awaiter() {
      if (node) node->h = nullptr;
    }
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
      static_assert(std::is_base_of_v<detail::PromiseBase, P>, "waits are for Task sequences");
      node = std::make_shared<Waiter>();
      node->h = h;
      node->sched = h.promise().sched;
      node->root = h.promise().root;
      std::erase_if(sig->waiters_, [](const auto& w) { return !w->h; });
      sig->waiters_.push_back(node);
    }
    auto await_resume() {
      if constexpr (sizeof...(Args) == 0) {
        return;
      } else if constexpr (sizeof...(Args) == 1) {
        return std::get<0>(std::move(*node->value));
      } else {
        return std::move(*node->value);
      }
    }
  };
  Awaiter operator co_await() { return Awaiter(this); }

 private:
  struct SlotEntry {
    uint64_t id;
    Slot fn;
    std::weak_ptr<const void> guard;
    bool guarded;
    bool on = true;
  };
  uint64_t add(Slot fn, std::weak_ptr<const void> guard, bool guarded) {
    slots_.push_back(
        std::make_shared<SlotEntry>(SlotEntry{++next_, std::move(fn), std::move(guard), guarded}));
    return next_;
  }
  std::vector<std::shared_ptr<SlotEntry>> slots_;
  std::vector<std::shared_ptr<Waiter>> waiters_;
  uint64_t next_ = 0;
};

}  // namespace vorlanes
