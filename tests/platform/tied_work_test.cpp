// Tweens as awaitables, and sequences, timers and tweens tied to a node's time in the tree.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/headless_host.h"

using namespace vorlanes;

namespace {

using Log = std::vector<std::string>;

Task<> wait_tween(TweenRef tw, Log* log, std::string name) {
  co_await tw;
  log->push_back(name);
}

Task<> wait_tween_ref(Tween* tw, Log* log) {
  co_await *tw;
  log->push_back("ref");
}

}  // namespace

TEST(TweenAwait, EndedTweensResumeAtOnceAndRunningOnesWhenTheyEndHoweverTheyEnd) {
  HeadlessHost host(0.1);
  SceneTree& tree = host.tree();
  auto* n = tree.root().add<Node2D>();
  Log log;

  TweenRef done = n->create_tween();
  done->property(&n->position.x, 1, 0.1);
  host.step(2);
  ASSERT_TRUE(done->is_finished());
  tree.spawn(wait_tween(done, &log, "ended before"));
  EXPECT_EQ(log, Log{"ended before"});  // no wait at all: the line after runs at once

  TweenRef running = n->create_tween();
  running->property(&n->position.y, 5, 0.3);
  tree.spawn(wait_tween(running, &log, "finished"));
  tree.spawn(wait_tween_ref(running.get(), &log));
  host.step(2);
  EXPECT_EQ(log.size(), 1u);
  host.step(2);
  EXPECT_EQ(log, (Log{"ended before", "finished", "ref"}));
  EXPECT_FLOAT_EQ(n->position.y, 5);

  // Killed, or stopped by its node's going: the waiter is not left hanging.
  float x = 0;
  TweenRef killed = tree.create_tween();
  killed->property(&x, 1, 1.0);
  tree.spawn(wait_tween(killed, &log, "killed"));
  auto* doomed = tree.root().add<Node2D>();
  TweenRef orphan = doomed->create_tween();
  orphan->property(&doomed->position.x, 1, 1.0);
  tree.spawn(wait_tween(orphan, &log, "node gone"));
  host.step();
  killed->kill();
  doomed->queue_free();
  host.step(2);
  EXPECT_EQ(log, (Log{"ended before", "finished", "ref", "killed", "node gone"}));
  EXPECT_FALSE(orphan->is_finished());
  EXPECT_EQ(tree.scheduler().root_count(), 0u);
}

TEST(TweenAwait, PropertiesTakeLiteralsOfAnotherArithmeticTypeAndBracedValues) {
  HeadlessHost host(0.1);
  auto* n = host.tree().root().add<Node2D>();
  TweenRef tw = n->create_tween();
  tw->property(&n->position.x, 10, 0.1);               // int literal into a float
  tw->parallel().property(&n->position, {3, 4}, 0.1);  // braced Vec2
  tw->method<float>([n](float v) { n->rotation = v; }, 0, 2, 0.1);
  host.step(3);
  EXPECT_FLOAT_EQ(n->position.x, 3);  // the Vec2 step ran after x's, in parallel: x then (3, 4)
  EXPECT_FLOAT_EQ(n->position.y, 4);
  EXPECT_FLOAT_EQ(n->rotation, 2);
}

TEST(TiedWork, ATweenMadeOutsideTheTreeStartsWhenItsNodeEntersAndEndsIfItNeverDoes) {
  HeadlessHost host(0.1);
  auto owned = std::make_unique<Node2D>();
  Node2D* n = owned.get();
  TweenRef tw = n->create_tween();
  tw->property(&n->position.x, 4, 0.2);
  host.step(3);
  EXPECT_FLOAT_EQ(n->position.x, 0);
  EXPECT_TRUE(tw->is_running());
  host.tree().root().add_child(std::move(owned));
  host.step(1);
  EXPECT_FLOAT_EQ(n->position.x, 2);
  host.step(1);
  EXPECT_TRUE(tw->is_finished());

  Log log;
  auto never = std::make_unique<Node2D>();
  TweenRef lost = never->create_tween();
  lost->property(&never->position.x, 1, 0.1);
  host.tree().spawn(wait_tween(lost, &log, "lost"));
  never.reset();
  host.step();
  EXPECT_EQ(log, Log{"lost"});
  EXPECT_FALSE(lost->is_finished());
}

TEST(TiedWork, SequencesTimersAndTweensStopWhenTheirNodeLeavesTheTree) {
  HeadlessHost host(0.1);
  SceneTree& tree = host.tree();
  Log log;
  auto* n = tree.root().add<Node2D>();
  n->name = "room";
  auto seq = [](Node2D* self, Log* log) -> Task<> {
    for (int i = 0;; ++i) {
      co_await wait_seconds(0.1);
      self->position.y += 1;  // would touch a dead node if it ran on
      log->push_back("step " + std::to_string(i));
    }
  };
  SpawnHandle h = n->spawn(seq(n, &log));
  n->after(0.25, [&] { log.push_back("timer"); });
  n->every(0.1, [&] { log.push_back("tick"); });
  TweenRef tw = n->create_tween();
  tw->property(&n->position.x, 1, 1.0);
  host.step(2);
  EXPECT_EQ(log, (Log{"tick", "step 0", "tick", "step 1"}));

  // Removed and kept (not freed): still everything stops, and nothing starts again when it
  // comes back.
  std::unique_ptr<Node> kept = tree.root().remove_child(n);
  EXPECT_FALSE(h.alive());
  EXPECT_TRUE(tw->has_ended());
  tree.root().add_child(std::move(kept));
  host.step(5);
  EXPECT_EQ(log.size(), 4u);

  // A sequence that frees its own node's subtree at once is stopped at its first wait.
  auto* m = tree.root().add<Node2D>();
  auto quitter = [](Node* self, Log* log) -> Task<> {
    log->push_back("removing");
    auto gone = self->parent()->remove_child(self);
    co_await next_frame();
    log->push_back("after removal");
  };
  m->spawn(quitter(m, &log));
  host.step(2);
  EXPECT_EQ(log.back(), "removing");
  EXPECT_EQ(tree.scheduler().root_count(), 0u);
}

TEST(TiedWork, SpawnAndTimersOutsideTheTreeFailLoudly) {
  Node2D loose;
  loose.name = "loose";
  auto seq = []() -> Task<> { co_return; };
  EXPECT_THROW(loose.spawn(seq()), std::logic_error);
  EXPECT_THROW(loose.after(1, [] {}), std::logic_error);
  EXPECT_THROW(loose.every(1, [] {}), std::logic_error);
}

TEST(TiedWork, ANodeRunningAlwaysKeepsItsTimersGoingWhilePaused) {
  HeadlessHost host(0.1);
  auto* game = host.tree().root().add<Node2D>();
  auto* menu = host.tree().root().add<Node2D>();
  menu->pause_mode = PauseMode::Always;
  int g = 0, m = 0;
  game->every(0.1, [&] { ++g; });
  menu->every(0.1, [&] { ++m; });
  host.tree().set_paused(true);
  host.step(3);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(m, 3);
}

TEST(RepeatingTimers, KeepToTheirGridFireOnceAFrameAndMayCancelThemselves) {
  HeadlessHost host(0.1);
  SceneTree& tree = host.tree();
  std::vector<double> at;
  TimerQueue::Id id = tree.timers().every(
      ClockKind::Game, 0.25, [&] { at.push_back(tree.clocks().now(ClockKind::Game)); });
  host.step(10);  // due at 0.25, 0.5, 0.75, 1.0: fired in the frames that reach them
  ASSERT_EQ(at.size(), 4u);
  EXPECT_NEAR(at[0], 0.3, 1e-9);
  EXPECT_NEAR(at[1], 0.5, 1e-9);
  EXPECT_NEAR(at[2], 0.8, 1e-9);
  EXPECT_NEAR(at[3], 1.0, 1e-9);
  host.set_dt(1.0);  // one long frame spans four periods: one call, the backlog dropped
  host.step();
  EXPECT_EQ(at.size(), 5u);
  host.set_dt(0.1);
  host.step(2);  // the next due time is 2.25, on the grid
  EXPECT_EQ(at.size(), 5u);
  host.step(1);
  EXPECT_EQ(at.size(), 6u);
  tree.timers().cancel(id);

  int frames = 0;
  TimerQueue::Id self = 0;
  self = tree.timers().every(ClockKind::Game, 0, [&] {
    if (++frames == 3) tree.timers().cancel(self);
  });
  tree.set_paused(true);
  host.step(2);  // a paused clock holds even an every-frame timer
  EXPECT_EQ(frames, 0);
  tree.set_paused(false);
  host.step(6);
  EXPECT_EQ(frames, 3);
  EXPECT_FALSE(tree.timers().pending(self));
}
