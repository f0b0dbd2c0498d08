/*
 * Completes once, ignoring repeat calls, and hands each waiter whose h is set to its own
 * scheduler.
 */
#include "platform/scheduler.h"
#include "platform/task.h"

namespace vorlanes {

void Completion::complete() {
  if (done_) return;
  done_ = true;
  auto waiting = std::move(waiters_);
  waiters_.clear();
  for (auto& w : waiting)
    if (w->h) w->sched->make_ready(w);
}

}  // namespace vorlanes
