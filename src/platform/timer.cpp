#include "platform/timer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vorlanes {

namespace {
// Sums of frame steps drift by rounding: a timer a hair short of due is due.
constexpr double kSlack = 1e-9;
// Due at the next step of a clock that moves, not before: a paused clock holds it.
constexpr double kNextStep = 2 * kSlack;
}  // namespace

TimerQueue::Id TimerQueue::after(ClockKind clock, double seconds, std::function<void()> fn) {
  if (!(seconds > 0)) seconds = 0;
  timers_.push_back({++next_, clock, clocks_.now(clock) + seconds, 0, std::move(fn)});
  return next_;
}

TimerQueue::Id TimerQueue::every(ClockKind clock, double period, std::function<void()> fn) {
  if (!(period > 0)) period = -1;  // every frame in which its clock moves
  timers_.push_back({++next_, clock, clocks_.now(clock) + (period > 0 ? period : kNextStep), period,
                     std::move(fn)});
  return next_;
}

void TimerQueue::cancel(Id id) {
  std::erase_if(timers_, [id](const Entry& e) { return e.id == id; });
}

bool TimerQueue::pending(Id id) const {
  return std::any_of(timers_.begin(), timers_.end(), [id](const Entry& e) { return e.id == id; });
}

void TimerQueue::fire_due() {
  struct Due {
    double due;
    Id id;
  };
  std::vector<Due> due;
  for (const Entry& e : timers_)
    if (e.due <= clocks_.now(e.clock) + kSlack) due.push_back({e.due, e.id});
  std::stable_sort(due.begin(), due.end(),
                   [](const Due& a, const Due& b) { return a.due < b.due; });
  for (const Due& d : due) {
    // Looked up again: an earlier callback may have cancelled it.
    auto it =
        std::find_if(timers_.begin(), timers_.end(), [&](const Entry& e) { return e.id == d.id; });
    if (it == timers_.end()) continue;
    std::function<void()> fn;
    if (it->period == 0) {
      fn = std::move(it->fn);
      timers_.erase(it);
    } else {
      fn = it->fn;
      const double now = clocks_.now(it->clock);
      if (it->period < 0) {
        it->due = now + kNextStep;
      } else {
        it->due += it->period;
        if (it->due <= now + kSlack)
          it->due += it->period * std::floor((now + kSlack - it->due) / it->period + 1);
      }
    }
    if (fn) fn();
  }
}

}  // namespace vorlanes
