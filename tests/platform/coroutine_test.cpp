/*
 * Pins down when a suspended sequence resumes and what becomes of it when it is cancelled or its
 * tree goes away. HeadlessHost moves frames by hand, so each test spawns sequences, steps a known
 * time and reads a log or a counter. Spawning runs a sequence inline up to its first real wait.
 * Signals and completions don't resume a waiter inside emit or complete: they queue it, and a
 * later drain, direct or within a step, runs it.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/headless_host.h"

using namespace vorlanes;

namespace {

// Counts live instances so that a destroyed sequence's locals are seen to go.
struct Tracked {
  static inline int live = 0;
  Tracked() { ++live; }
  // Copies are counted as well, since each copy also runs the destructor; otherwise live would
  // drift below zero.
  Tracked(const Tracked&) { ++live; }
  ~Tracked() { --live; }
};

Task<int> add_later(int a, int b) {
  co_await wait_seconds(0.1);
  co_return a + b;
}

Task<> sum_into(std::vector<std::string>* log) {
  int v = co_await add_later(2, 3);
  log->push_back("sum " + std::to_string(v));
}

}  // namespace

TEST(Coroutines, SpawnRunsAtOnceUntilTheFirstWaitAndTasksReturnValues) {
  HeadlessHost host(0.05);
  std::vector<std::string> log;
  // The lambda captures nothing and takes the log as a parameter: parameters are copied into the
  // coroutine frame, while captures stay in the closure object and can dangle after a wait.
  auto seq = [](std::vector<std::string>* log) -> Task<> {
    log->push_back("start");
    co_await next_frame();
    log->push_back("frame");
    co_await wait_seconds(0.1);
    log->push_back("waited");
  };
  SpawnHandle h = host.tree().spawn(seq(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  host.step();
  EXPECT_EQ(log.back(), "frame");
  // The 0.1 s wait began during the first step, so at 0.05 s a step this one only gets halfway and
  // the next one ends it.
  host.step();
  EXPECT_EQ(log.size(), 2u);
  host.step();
  EXPECT_EQ(log.back(), "waited");
  EXPECT_FALSE(h.alive());
  EXPECT_EQ(host.tree().scheduler().root_count(), 0u);

  host.tree().spawn(sum_into(&log));
  // Two steps make the 0.1 s that add_later waits; its 2 + 3 then passes through the awaiting
  // sum_into within the same step.
  host.step(2);
  EXPECT_EQ(log.back(), "sum 5");
}

TEST(Coroutines, GameTimeWaitsStandStillWhilePausedAndRunFasterAtSpeed) {
  HeadlessHost host(0.1);
  bool done = false;
  auto seq = [](bool* done) -> Task<> {
    co_await wait_seconds(1.0);
    *done = true;
  };
  host.tree().spawn(seq(&done));
  host.tree().set_paused(true);
  // Twenty steps of 0.1 s are twice the wait, yet none of that time counts while paused.
  host.step(20);
  EXPECT_FALSE(done);
  host.tree().set_paused(false);
  host.tree().set_time_scale(2);
  // At speed 2 a step is worth 0.2 s of game time: four steps reach 0.8 s, and the fifth reaches
  // the full 1.0 s.
  host.step(4);
  EXPECT_FALSE(done);
  host.step(1);
  EXPECT_TRUE(done);
}

// A root destroyed while it waits on each kind of wait: nothing resumes, every local goes.
TEST(Coroutines, DestroyingARootWhileItWaitsResumesNothingAndLeaksNothing) {
  HeadlessHost host(0.1);
  Signal<int> sig;
  Completion done;
  int resumed = 0;
  auto inner = [](int* resumed, Signal<int>* sig) -> Task<int> {
    Tracked t;
    int v = co_await *sig;
    ++*resumed;
    co_return v;
  };
  auto on_timer = [](int* resumed) -> Task<> {
    Tracked t;
    co_await wait_seconds(0.2);
    ++*resumed;
  };
  auto on_signal = [&inner](int* resumed, Signal<int>* sig) -> Task<> {
    Tracked t;
    co_await inner(resumed, sig);  // waits two frames deep
    ++*resumed;
  };
  auto on_completion = [](int* resumed, Completion* c) -> Task<> {
    Tracked t;
    co_await *c;
    ++*resumed;
  };
  SpawnHandle a = host.tree().spawn(on_timer(&resumed));
  SpawnHandle b = host.tree().spawn(on_signal(&resumed, &sig));
  SpawnHandle c = host.tree().spawn(on_completion(&resumed, &done));
  // One each for a and c, and two for b, whose outer sequence and awaited inner one both hold a
  // Tracked.
  EXPECT_EQ(Tracked::live, 4);
  // Only 0.1 s of the timer's 0.2 s, so a is still waiting when it is cancelled.
  host.step();
  sig.emit(7);
  done.complete();  // b and c are now on the ready queue
  a.cancel();
  // Cancelling has to take b and c off the ready queue too, or the next drain would resume
  // destroyed frames.
  b.cancel();
  c.cancel();
  EXPECT_EQ(Tracked::live, 0);
  EXPECT_FALSE(a.alive());
  // Long enough for the timer to have fired and the queue to have drained, had anything been left
  // behind.
  host.step(5);
  EXPECT_EQ(resumed, 0);
  EXPECT_EQ(host.tree().scheduler().root_count(), 0u);
  EXPECT_EQ(sig.waiter_count(), 0u);
}

TEST(Coroutines, SequencesStillWaitingWhenTheTreeGoesAreDestroyed) {
  // The counter is static and shared between tests, so a leftover from a failed one must not leak
  // into this count.
  Tracked::live = 0;
  {
    HeadlessHost host;
    auto seq = []() -> Task<> {
      Tracked t;
      co_await wait_seconds(100);
    };
    host.tree().spawn(seq());
    host.tree().spawn(seq());
    EXPECT_EQ(Tracked::live, 2);
  }
  EXPECT_EQ(Tracked::live, 0);
}

TEST(Coroutines, ASignalEmittedInsideAHandlerResumesItsWaiterAtTheNextDrain) {
  HeadlessHost host;
  Scheduler& s = host.tree().scheduler();
  Signal<std::string> sig;
  std::vector<std::string> log;
  auto waiter = [](Signal<std::string>* sig, std::vector<std::string>* log) -> Task<> {
    std::string v = co_await *sig;
    log->push_back("waiter got " + v);
  };
  host.tree().spawn(waiter(&sig, &log));
  sig.connect([&](const std::string& v) { log.push_back("slot " + v); });
  sig.emit("a");
  log.push_back("after emit");
  EXPECT_EQ(log, (std::vector<std::string>{"slot a", "after emit"}));
  s.drain();
  EXPECT_EQ(log.back(), "waiter got a");

  // A sequence resumed by a drain emits: the waiter it wakes runs at the next drain, not this one.
  log.clear();
  Signal<> go;
  auto emitter = [](Signal<>* go, Signal<std::string>* sig,
                    std::vector<std::string>* log) -> Task<> {
    co_await *go;
    sig->emit("b");
    log->push_back("emitter done");
  };
  // The first waiter finished after one value, so a new one is needed; the slot stays connected
  // and logs "b" as well.
  host.tree().spawn(waiter(&sig, &log));
  host.tree().spawn(emitter(&go, &sig, &log));
  go.emit();
  // This drain resumes the emitter, whose emit calls the slot inline but queues the waiter. A
  // drain that also ran newly queued work could loop forever on sequences that wake each other.
  s.drain();
  EXPECT_EQ(log, (std::vector<std::string>{"slot b", "emitter done"}));
  s.drain();
  EXPECT_EQ(log.back(), "waiter got b");
}

TEST(Coroutines, SignalsCarrySeveralValuesAndWaitersOnlyCatchTheNextEmit) {
  HeadlessHost host;
  Signal<int, std::string> sig;
  std::vector<std::string> log;
  auto seq = [](Signal<int, std::string>* sig, std::vector<std::string>* log) -> Task<> {
    auto [n, s] = co_await *sig;
    log->push_back(s + std::to_string(n));
  };
  sig.emit(1, "lost");  // nobody waits yet
  host.tree().spawn(seq(&sig, &log));
  sig.emit(2, "x");
  sig.emit(3, "y");  // the waiter already has its value
  host.step();
  EXPECT_EQ(log, (std::vector<std::string>{"x2"}));
}

TEST(Coroutines, SlotsWithAnExpiredGuardAreDropped) {
  Signal<> sig;
  int calls = 0;
  auto guard = std::make_shared<int>(0);
  sig.connect(guard, [&] { ++calls; });
  uint64_t id = sig.connect([&] { ++calls; });
  sig.emit();
  // The signal must not keep the guard alive: this drops its last owner, so the slot dies with it.
  // Both slots ran in the first emit and neither runs in the second, hence 2 calls.
  guard.reset();
  sig.disconnect(id);
  sig.emit();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(sig.slot_count(), 0u);
}

TEST(Coroutines, CompletionWakesEveryWaiterOnceAndLaterWaitsGoStraightOn) {
  HeadlessHost host;
  Completion c;
  int woke = 0;
  auto seq = [](Completion* c, int* woke) -> Task<> {
    co_await *c;
    ++*woke;
  };
  host.tree().spawn(seq(&c, &woke));
  host.tree().spawn(seq(&c, &woke));
  c.complete();
  c.complete();
  EXPECT_EQ(woke, 0);  // never inline
  host.step();
  EXPECT_EQ(woke, 2);
  // The completion is already done, so co_await doesn't suspend and the whole sequence runs inside
  // spawn, without a step.
  host.tree().spawn(seq(&c, &woke));
  EXPECT_EQ(woke, 3);
}

TEST(Coroutines, ARootThatCancelsItselfStopsAtItsNextWait) {
  HeadlessHost host;
  int after = 0;
  SpawnHandle self;
  auto seq = [](SpawnHandle* self, int* after) -> Task<> {
    // This first wait lets spawn return, so that self holds the handle by the time cancel is
    // called through it.
    co_await next_frame();
    // The frame is still executing here and can't be destroyed under its own feet; the
    // cancellation takes effect at the following wait.
    self->cancel();
    co_await next_frame();
    ++*after;
  };
  self = host.tree().spawn(seq(&self, &after));
  host.step(3);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(self.alive());
}

TEST(Coroutines, NextFrameWaitsAndDeferredCallsFollowTheFrameOrder) {
  HeadlessHost host;
  std::vector<std::string> log;
  struct Proc : Node {
    std::vector<std::string>* log;
    void process(double) override { log->push_back("process"); }
  };
  host.tree().root().add<Proc>()->log = &log;
  auto seq = [](std::vector<std::string>* log) -> Task<> {
    for (int i = 0; i < 2; ++i) {
      co_await next_frame();
      log->push_back("next frame");
    }
  };
  host.tree().spawn(seq(&log));
  // Even a delay of 0 doesn't fire at once: the callback waits for the timer stage of the next
  // step.
  host.tree().timers().after(ClockKind::Game, 0, [&] { log.push_back("timer"); });
  host.tree().call_deferred([&] { log.push_back("deferred"); });
  host.step();
  EXPECT_EQ(log, (std::vector<std::string>{"timer", "next frame", "process", "deferred"}));
  log.clear();
  // The timer and the deferred call were one-shot, so the second frame shows only the sequence and
  // the node.
  host.step();
  EXPECT_EQ(log, (std::vector<std::string>{"next frame", "process"}));
}

TEST(Coroutines, AWorkerHandsItsResultBackThroughADeferredCall) {
  HeadlessHost host;
  int result = 0;
  std::thread::id ran_on;
  std::thread worker([&] {
    int r = 6 * 7;  // the work
    // r is captured by value because the worker's stack is gone when the call runs; result and
    // ran_on belong to the test and outlive it.
    host.tree().call_deferred([&, r] {
      result = r;
      ran_on = std::this_thread::get_id();
    });
  });
  // Joining first guarantees that the call is queued before the step, and that the check below
  // doesn't race with the worker.
  worker.join();
  EXPECT_EQ(result, 0);  // not before the frame's deferred step
  host.step();
  EXPECT_EQ(result, 42);
  EXPECT_EQ(ran_on, std::this_thread::get_id());
}
