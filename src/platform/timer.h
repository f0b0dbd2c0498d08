#pragma once
// Timers on any of the three clocks: one-shot, or repeating at a fixed period.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/clock.h"

namespace vorlanes {

class TimerQueue {
 public:
  using Id = uint64_t;
  explicit TimerQueue(const Clocks& clocks) : clocks_(clocks) {}

  // Calls `fn` once `seconds` have passed on `clock`, at the timer step of a frame.
  Id after(ClockKind clock, double seconds, std::function<void()> fn);
  // Calls `fn` every `period` seconds on `clock` until cancelled, the first time one period
  // from now. At most once a frame: periods that a long frame skipped over are dropped, and the
  // next call keeps to the period's grid. A period of 0 or less calls it every frame.
  Id every(ClockKind clock, double period, std::function<void()> fn);
  void cancel(Id id);
  bool pending(Id id) const;
  size_t size() const { return timers_.size(); }

  // Fires every timer that is due, earliest first (ties in the order they were made).
  // Timers made by the callbacks wait at least until the next call; a callback may cancel any
  // timer, its own included.
  void fire_due();

 private:
  struct Entry {
    Id id;
    ClockKind clock;
    double due;
    double period;  // 0 for a one-shot timer
    std::function<void()> fn;
  };
  const Clocks& clocks_;
  std::vector<Entry> timers_;
  Id next_ = 0;
};

}  // namespace vorlanes
