/*
 * Checks time-driven behaviour: timers on three clocks, easing curves, and tweens built from
 * sequential and parallel steps. Each scene test builds a HeadlessHost with a fixed frame length,
 * so step(n) advances exactly n frames and the expected values can be worked out by hand. Timers
 * and tweens are registered on the host's tree or a node, and nothing fires or moves until the
 * host steps. Callbacks write into locals captured by reference, which must therefore outlive the
 * frames that run them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/headless_host.h"

using namespace vorlanes;

TEST(Timers, FireOnTheirClockInDueOrder) {
  HeadlessHost host(0.1);
  SceneTree& tree = host.tree();
  std::vector<std::string> fired;
  tree.timers().after(ClockKind::Game, 0.3, [&] { fired.push_back("game 0.3"); });
  tree.timers().after(ClockKind::Game, 0.2, [&] { fired.push_back("game 0.2"); });
  tree.timers().after(ClockKind::Always, 0.3, [&] { fired.push_back("always 0.3"); });
  tree.timers().after(ClockKind::Real, 0.3, [&] { fired.push_back("real 0.3"); });
  auto cancelled = tree.timers().after(ClockKind::Game, 0.1, [&] { fired.push_back("cancelled"); });
  tree.timers().cancel(cancelled);
  // Pausing freezes only the game clock: the three steps bring the Always and Real timers to 0.3
  // while both Game timers stay at zero elapsed time.
  tree.set_paused(true);
  host.step(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"always 0.3", "real 0.3"}));
  tree.set_paused(false);
  tree.set_time_scale(2);
  host.step(1);  // game time 0.2
  EXPECT_EQ(fired.back(), "game 0.2");
  host.step(1);
  EXPECT_EQ(fired.back(), "game 0.3");
  // An empty queue shows that fired timers are one-shot and that the cancelled one was removed as
  // well.
  EXPECT_EQ(tree.timers().size(), 0u);
}

TEST(Timers, ACallbackMayCancelAnotherDueTimer) {
  HeadlessHost host(1);
  int fired = 0;
  TimerQueue::Id second = 0;
  // Both timers fall due inside the single 1 s frame, and the one due at 0.5 runs first. The
  // lambda reads second when it runs, by which time the next line has stored the real id.
  host.tree().timers().after(ClockKind::Game, 0.5, [&] { host.tree().timers().cancel(second); });
  second = host.tree().timers().after(ClockKind::Game, 0.6, [&] { ++fired; });
  host.step();
  EXPECT_EQ(fired, 0);
}

TEST(Easing, CurvesAtAFewPoints) {
  struct Row {
    Ease e;
    double t, want;
  };
  // BounceOut is sampled in three different arcs: 0.2 lies in the first, where 7.5625 × 0.2² =
  // 0.3025, 0.5 in the second and 0.9 in the third.
  const Row rows[] = {
      {Ease::Linear, 0.25, 0.25},
      {Ease::QuadIn, 0.5, 0.25},
      {Ease::QuadOut, 0.5, 0.75},
      {Ease::QuadIn, 0.1, 0.01},
      {Ease::QuadOut, 0.1, 0.19},
      {Ease::SineInOut, 0.5, 0.5},
      {Ease::SineInOut, 0.25, (1 - std::cos(M_PI / 4)) / 2},
      {Ease::BackOut, 0.5, 1.0876975},
      {Ease::BounceOut, 0.5, 0.765625},
      {Ease::BounceOut, 0.2, 0.3025},
      {Ease::BounceOut, 0.9, 0.988125},
  };
  for (const auto& r : rows) EXPECT_NEAR(ease(r.e, r.t), r.want, 1e-6) << int(r.e) << " at " << r.t;
  for (Ease e : {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::SineInOut, Ease::BackOut,
                 Ease::BounceOut}) {
    EXPECT_DOUBLE_EQ(ease(e, 0), 0) << int(e);
    EXPECT_DOUBLE_EQ(ease(e, 1), 1) << int(e);
    EXPECT_DOUBLE_EQ(ease(e, 3), 1) << int(e);  // clamped
  }
  // Clamping applies to the input time, not to the result, so a value eased with BackOut may pass
  // its target before settling.
  EXPECT_GT(ease(Ease::BackOut, 0.8), 1.0);  // overshoots
}

TEST(Tween, StepsRunInSequenceAndTogetherWithDelaysAndCallbacks) {
  HeadlessHost host(0.05);
  auto* n = host.tree().root().add<Node2D>();
  std::vector<std::string> log;
  TweenRef tw = n->create_tween();
  tw->property(&n->position.x, 10.0f, 0.2);
  // Joins the step of the x tween, which lasts as long as its longest member: 0.2 s, although the
  // fade ends at 0.1 s.
  tw->parallel().property(&n->modulate.a, 0.0f, 0.1);
  tw->callback([&] { log.push_back("mid"); });
  tw->interval(0.1);
  // The delay counts from the start of this step at 0.3 s, so y moves from 0.35 to 0.45 s.
  tw->property(&n->position.y, 4.0f, 0.1).set_delay(0.05);
  tw->finished.connect([&] { log.push_back("finished"); });
  host.step(2);  // 0.1 s
  EXPECT_FLOAT_EQ(n->position.x, 5);
  EXPECT_FLOAT_EQ(n->modulate.a, 0);
  host.step(2);  // 0.2 s: first step over, the callback runs in the same frame
  EXPECT_FLOAT_EQ(n->position.x, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"mid"}));
  host.step(3);  // 0.35 s: interval over (0.3), y's delay over, nothing moved yet
  EXPECT_FLOAT_EQ(n->position.y, 0);
  EXPECT_TRUE(tw->is_running());
  host.step(2);  // 0.45 s
  EXPECT_FLOAT_EQ(n->position.y, 4);
  EXPECT_FALSE(tw->is_running());
  EXPECT_TRUE(tw->is_finished());
  EXPECT_EQ(log.back(), "finished");
}

TEST(Tween, SetParallelUntilChainAndSetterFunctionsWithEasing) {
  // A quarter second is exact in binary, so four frames add up to exactly 1 s and leave no
  // remainder for the next step.
  HeadlessHost host(0.25);
  float a = 0, b = 0;
  std::vector<float> seen;
  TweenRef tw = host.tree().create_tween();
  tw->set_parallel();
  tw->property(&a, 1.0f, 1.0);
  tw->property(&b, 1.0f, 0.5).set_ease(Ease::QuadIn);
  // chain() opens a new step even in parallel mode, so the setter waits for the longer first
  // tween, a, to end at 1 s.
  tw->chain()
      .method<float>([&](float v) { seen.push_back(v); }, 10.0f, 20.0f, 0.5)
      .set_ease(Ease::QuadOut);
  float c = 0;
  tw->property(&c, 1.0f, 0.5);  // still parallel: joins the setter's step
  host.step();
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.25f);  // quad in at one half
  host.step(3);
  EXPECT_FLOAT_EQ(a, 1);
  ASSERT_EQ(seen.size(), 1u);  // the setter's step began with no time left over
  EXPECT_FLOAT_EQ(seen[0], 10);
  host.step();
  // Halfway through, quad out gives 1 - 0.5² = 0.75, hence 10 + 0.75 × 10 = 17.5.
  EXPECT_FLOAT_EQ(seen.back(), 17.5f);
  EXPECT_FLOAT_EQ(c, 0.5f);
  host.step();
  EXPECT_FALSE(tw->is_running());
}

TEST(Tween, PauseStopsPausableTweensAndSpeedTwoHalvesTheTime) {
  HeadlessHost host(0.1);
  SceneTree& tree = host.tree();
  auto* game = tree.root().add<Node2D>();
  auto* menu = tree.root().add<Node2D>();
  menu->pause_mode = PauseMode::Always;
  TweenRef g = game->create_tween(), m = menu->create_tween();
  g->property(&game->position.x, 1.0f, 1.0);
  m->property(&menu->position.x, 1.0f, 1.0);
  tree.set_paused(true);
  host.step(5);
  EXPECT_FLOAT_EQ(game->position.x, 0);
  EXPECT_NEAR(menu->position.x, 0.5f, 1e-5);
  tree.set_paused(false);
  tree.set_time_scale(2);
  host.step(5);  // 0.5 s of real time = 1 s of game time
  EXPECT_FALSE(g->is_running());
  EXPECT_FLOAT_EQ(game->position.x, 1);
}

TEST(Tween, KillStopsAndATweenDiesWithItsNode) {
  HeadlessHost host(0.1);
  auto* n = host.tree().root().add<Node2D>();
  int calls = 0;
  TweenRef tw = n->create_tween();
  tw->method<float>([&](float) { ++calls; }, 0.0f, 1.0f, 1.0);
  host.step();
  EXPECT_EQ(calls, 1);
  n->queue_free();
  host.step(3);
  EXPECT_EQ(calls, 2);  // the frame that freed it still stepped it; none after
  EXPECT_FALSE(tw->is_running());
  // Stopped and finished are separate states: a tween that dies with its node never counts as
  // finished.
  EXPECT_FALSE(tw->is_finished());

  float x = 0;
  bool finished = false;
  TweenRef k = host.tree().create_tween();
  k->property(&x, 1.0f, 1.0);
  k->finished.connect([&] { finished = true; });
  host.step();
  k->kill();
  // Far more than the 0.9 s that was left, so x would have reached 1 and the signal fired had the
  // kill not held.
  host.step(20);
  EXPECT_NEAR(x, 0.1f, 1e-5);
  EXPECT_FALSE(finished);
  EXPECT_EQ(host.tree().tweens().size(), 0u);
}

TEST(Tween, ACallbackThatKillsItsTweenStopsTheRest) {
  HeadlessHost host(0.1);
  float x = 0;
  TweenRef tw = host.tree().create_tween();
  tw->callback([&] { tw->kill(); });
  tw->property(&x, 1.0f, 0.1);
  host.step(3);
  // Exact zero: the kill takes effect within the callback's own frame, before the property step
  // can write to x.
  EXPECT_EQ(x, 0);
  tw.reset();  // breaks the cycle the lambda made
}
