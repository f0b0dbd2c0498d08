#pragma once
// One-shot timers on any of the three clocks.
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
  void cancel(Id id);
  bool pending(Id id) const;
  size_t size() const { return timers_.size(); }

  // Fires every timer that is due, earliest first (ties in the order they were made).
  // Timers made by the callbacks wait at least until the next call.
  void fire_due();

 private:
  struct Entry {
    Id id;
    ClockKind clock;
    double due;
    std::function<void()> fn;
  };
  const Clocks& clocks_;
  std::vector<Entry> timers_;
  std::vector<Id> cancelled_in_flight_;  // cancelled while their batch fires
  bool firing_ = false;
  Id next_ = 0;
};

}  // namespace vorlanes
