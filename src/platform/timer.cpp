#include "platform/timer.h"

#include <algorithm>

namespace vorlanes {

namespace {
// Sums of frame steps drift by rounding: a timer a hair short of due is due.
constexpr double kSlack = 1e-9;
}  // namespace

TimerQueue::Id TimerQueue::after(ClockKind clock, double seconds, std::function<void()> fn) {
  if (!(seconds > 0)) seconds = 0;
  timers_.push_back({++next_, clock, clocks_.now(clock) + seconds, std::move(fn)});
  return next_;
}

void TimerQueue::cancel(Id id) {
  if (firing_) cancelled_in_flight_.push_back(id);
  std::erase_if(timers_, [id](const Entry& e) { return e.id == id; });
}

bool TimerQueue::pending(Id id) const {
  return std::any_of(timers_.begin(), timers_.end(), [id](const Entry& e) { return e.id == id; });
}

void TimerQueue::fire_due() {
  std::vector<Entry> due;
  for (size_t i = 0; i < timers_.size();) {
    if (timers_[i].due <= clocks_.now(timers_[i].clock) + kSlack) {
      due.push_back(std::move(timers_[i]));
      timers_.erase(timers_.begin() + i);
    } else {
      ++i;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.due < b.due; });
  firing_ = true;
  for (auto& e : due) {
    bool cancelled = std::find(cancelled_in_flight_.begin(), cancelled_in_flight_.end(), e.id) !=
                     cancelled_in_flight_.end();
    if (!cancelled && e.fn) e.fn();
  }
  firing_ = false;
  cancelled_in_flight_.clear();
}

}  // namespace vorlanes
