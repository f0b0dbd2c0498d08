/*
 * Feeds mouse, touch and key events to a headless host and compares the log that the test nodes
 * write, which checks both who heard an event and in what order. Hover changes come first, then
 * the pre-pass handlers, then the control that holds the press or lies under the pointer, and last
 * the unhandled handlers. The log is read only after host.step(). Clearing it does not reset
 * hover, so a later phase may rightly show a press with no enter line before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_host.h"

using namespace vorlanes;

namespace {

// Logs what reaches it, with positions in its own coordinates cut to whole numbers. The answer of
// gui_input is take: true consumes the event, false leaves it to the mouse filter whether a parent
// is asked.
struct Button : Control {
  std::vector<std::string>* log;
  bool take = true;
  bool free_on_press = false;
  Button(std::vector<std::string>* l, std::string n, Vec2 pos, Vec2 sz) : log(l) {
    name = std::move(n);
    position = pos;
    set_size(sz);
  }
  bool gui_input(const InputEvent& e) override {
    if (e.kind == InputEvent::Kind::MouseMotion) {
      log->push_back(name + " move");
      return take;
    }
    log->push_back(name + (e.pressed ? " press " : " release ") + std::to_string(int(e.pos.x)) +
                   "," + std::to_string(int(e.pos.y)));
    // queue_free keeps the node in the tree for the rest of the frame, so events fed together with
    // this press still reach it.
    if (free_on_press && e.pressed) queue_free();
    return take;
  }
  void on_mouse_enter() override { log->push_back(name + " enter"); }
  void on_mouse_exit() override { log->push_back(name + " exit"); }
  void on_press_cancelled() override { log->push_back(name + " cancelled"); }
};

// Motion is not logged, but it gets the same answer as the rest: with pre set, moves are consumed
// too. The log pointer has no default and must be set before the first button or key event.
struct Watcher : Node {
  std::vector<std::string>* log;
  bool pre = false, unhandled = false;
  bool input(const InputEvent& e) override {
    if (e.kind == InputEvent::Kind::MouseButton || e.kind == InputEvent::Kind::Key)
      log->push_back(name + " pre");
    return pre;
  }
  bool unhandled_input(const InputEvent& e) override {
    if (e.kind == InputEvent::Kind::MouseButton || e.kind == InputEvent::Kind::Key)
      log->push_back(name + " unhandled");
    return unhandled;
  }
};

// Positions are given in the tree's coordinates, not a control's: {25, 5} reads 5,5 in a control
// placed at {20, 0}.
struct Fixture : ::testing::Test {
  HeadlessHost host;
  std::vector<std::string> log;
  void press(Vec2 p) { host.feed(InputEvent::mouse_button(MouseButton::Left, true, p)); }
  void release(Vec2 p) { host.feed(InputEvent::mouse_button(MouseButton::Left, false, p)); }
  void move(Vec2 p) { host.feed(InputEvent::mouse_motion(p)); }
};

}  // namespace

TEST_F(Fixture, AReleaseReachesTheControlThatTookThePress) {
  auto* a = host.tree().root().add<Button>(&log, "a", Vec2{0, 0}, Vec2{10, 10});
  host.tree().root().add<Button>(&log, "b", Vec2{20, 0}, Vec2{10, 10});
  press({5, 5});
  move({25, 5});
  release({25, 5});  // over b, but a took the press
  host.step();
  // Hover passes to b while a keeps the press, so the move and the release both go to a. The 25,5
  // is local to a, whose origin is 0,0.
  EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a press 5,5", "a exit", "b enter", "a move",
                                           "a release 25,5"}));
  EXPECT_EQ(host.tree().pointer_capture(), nullptr);
  EXPECT_TRUE(a->hovered() == false);
  log.clear();
  press({25, 5});
  host.step();
  // b has been hovered since the earlier move, hence no enter line; 25 - 20 gives the 5.
  EXPECT_EQ(log, (std::vector<std::string>{"b press 5,5"}));  // local coordinates
}

TEST_F(Fixture, TouchesArePrimaryPressesAndTheirReleaseFollowsThePress) {
  host.tree().root().add<Button>(&log, "a", Vec2{0, 0}, Vec2{10, 10});
  host.tree().root().add<Button>(&log, "b", Vec2{20, 0}, Vec2{10, 10});
  InputEvent down = InputEvent::mouse_button(MouseButton::Left, true, {5, 5});
  InputEvent up =
      InputEvent::mouse_button(MouseButton::Left, false, {45, 30});  // lifted off every control
  down.touch = up.touch = true;
  host.feed(down);
  host.feed(up);
  host.step();
  // The lift at 45,30 is over nothing, so hover leaves a first, and the capture then still brings
  // it the release.
  EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a press 5,5", "a exit", "a release 45,30"}));
  EXPECT_FALSE(host.tree().button_held(MouseButton::Left));
}

TEST_F(Fixture, ACancelledPressEndsHoverAndItsReleaseReachesNoControl) {
  host.tree().root().add<Button>(&log, "a", Vec2{0, 0}, Vec2{10, 10});
  auto* w = host.tree().root().add<Watcher>();
  w->name = "w";
  w->log = &log;
  press({5, 5});
  host.step();
  EXPECT_TRUE(host.tree().button_held(MouseButton::Left));
  // The capture is gone as soon as this returns, with no step needed.
  host.tree().cancel_press();
  EXPECT_EQ(host.tree().pointer_capture(), nullptr);
  release({5, 5});
  host.step();
  // The release passes the pre-pass, which is the second "w pre", and stops there: neither a nor
  // the unhandled handler hears it. It also lies over a without bringing hover back; that waits
  // for the next press.
  EXPECT_EQ(log, (std::vector<std::string>{"a enter", "w pre", "a press 5,5", "a cancelled",
                                           "a exit", "w pre"}));
  EXPECT_EQ(host.tree().hovered_control(), nullptr);
  // The next press is an ordinary one.
  log.clear();
  press({5, 5});
  release({5, 5});
  host.step();
  EXPECT_EQ(
      log, (std::vector<std::string>{"a enter", "w pre", "a press 5,5", "w pre", "a release 5,5"}));
  // Nothing held: a cancel takes no later release away.
  log.clear();
  host.tree().cancel_press();
  press({5, 5});
  release({5, 5});
  host.step();
  EXPECT_EQ(log.back(), "a release 5,5");
}

TEST_F(Fixture, APressWhoseControlIsHiddenOrWhoseReleaseThePrePassTakesIsCancelled) {
  auto* a = host.tree().root().add<Button>(&log, "a", Vec2{0, 0}, Vec2{10, 10});
  auto* w = host.tree().root().add<Watcher>();
  w->name = "w";
  w->log = &log;
  press({5, 5});
  host.step();
  // Hidden between press and release: at the next step a loses hover and is told that its press is
  // cancelled.
  a->visible = false;
  move({6, 6});
  host.step();
  a->visible = true;
  // Unlike after cancel_press(), this release is not swallowed. Once a is visible again it is
  // entered afresh and hears it.
  release({5, 5});
  host.step();
  EXPECT_EQ(log, (std::vector<std::string>{"a enter", "w pre", "a press 5,5", "a exit",
                                           "a cancelled", "a enter", "w pre", "a release 5,5"}));
  log.clear();
  press({5, 5});
  host.step();
  // From here the watcher consumes the release before a can see it. The cancel tells a that its
  // press is over, so that it does not stay pressed.
  w->pre = true;
  release({5, 5});
  host.step();
  EXPECT_EQ(log, (std::vector<std::string>{"w pre", "a press 5,5", "w pre", "a cancelled"}));
  EXPECT_EQ(host.tree().pointer_capture(), nullptr);
}

TEST_F(Fixture, MouseFilterStopPassAndIgnoreChangeAtRunTime) {
  auto* panel = host.tree().root().add<Button>(&log, "panel", Vec2{0, 0}, Vec2{50, 50});
  // The child sits at 10,10 in the panel, so a press at 12,12 reads 2,2 in the child and 12,12 in
  // the panel.
  auto* child = panel->add<Button>(&log, "child", Vec2{10, 10}, Vec2{10, 10});
  auto* w = host.tree().root().add<Watcher>();
  w->name = "main", w->log = &log;
  child->take = false;
  panel->take = false;

  // Stop: the child ends the event even without consuming it.
  press({12, 12});
  release({12, 12});
  host.step();
  // Both controls answer false, yet no panel or unhandled line appears, since Stop alone ends the
  // event.
  EXPECT_EQ(log, (std::vector<std::string>{"child enter", "main pre", "child press 2,2", "main pre",
                                           "child release 2,2"}));
  log.clear();
  // Pass: the child sees it, then its parent control; nobody takes it, so the unhandled handler
  // does.
  child->mouse_filter = MouseFilter::Pass;
  panel->mouse_filter = MouseFilter::Pass;
  press({12, 12});
  host.step();
  EXPECT_EQ(log, (std::vector<std::string>{"main pre", "child press 2,2", "panel press 12,12",
                                           "main unhandled"}));
  log.clear();
  // Ignore: the child is transparent to the pointer and the panel under it gets it.
  release({12, 12});
  child->mouse_filter = MouseFilter::Ignore;
  panel->mouse_filter = MouseFilter::Stop;
  // This step ends the press and lets hover settle under the new filters; its log lines are
  // cleared unread.
  host.step();
  // The pointer is still at 12,12; only the filters have changed.
  EXPECT_EQ(host.tree().hovered_control(), panel);
  log.clear();
  press({12, 12});
  host.step();
  EXPECT_EQ(log, (std::vector<std::string>{"main pre", "panel press 12,12"}));
}

TEST_F(Fixture, ThePrePassAndUnhandledHandlersConsume) {
  auto* front = host.tree().root().add<Watcher>();
  auto* back = host.tree().root().add<Watcher>();  // later in tree order: asked first
  front->name = "first", front->log = &log;
  back->name = "last", back->log = &log;
  host.key(key::Escape);
  host.step();
  // key() sends a press and a release, so the four lines come twice. The events fed below are
  // presses alone and give one round.
  EXPECT_EQ(log, (std::vector<std::string>{"last pre", "first pre", "last unhandled",
                                           "first unhandled", "last pre", "first pre",
                                           "last unhandled", "first unhandled"}));
  log.clear();
  back->pre = true;
  host.feed(InputEvent::key_event(key::Escape, true));
  host.step();
  // True from the pre-pass ends the event at once: not even the other pre-pass handler is asked.
  EXPECT_EQ(log, (std::vector<std::string>{"last pre"}));
  log.clear();
  back->pre = false;
  back->unhandled = true;
  host.feed(InputEvent::key_event(key::Escape, true));
  host.step();
  // Both pre-pass handlers have run by now, so consuming here only spares the unhandled handlers
  // still to come.
  EXPECT_EQ(log, (std::vector<std::string>{"last pre", "first pre", "last unhandled"}));
}

TEST_F(Fixture, PausedControlsAndHandlersGetNoInput) {
  auto* b = host.tree().root().add<Button>(&log, "b", Vec2{0, 0}, Vec2{10, 10});
  auto* w = host.tree().root().add<Watcher>();
  w->name = "pause key", w->log = &log;
  // Always keeps the watcher listening during the pause. b has its default mode and is passed
  // over, so the press goes on to the unhandled handler.
  w->pause_mode = PauseMode::Always;
  host.tree().set_paused(true);
  press({5, 5});
  host.step();
  EXPECT_EQ(log, (std::vector<std::string>{"pause key pre", "pause key unhandled"}));
  EXPECT_FALSE(b->hovered());
}

TEST_F(Fixture, AControlFreedFromItsOwnHandlerIsSafe) {
  auto* b = host.tree().root().add<Button>(&log, "b", Vec2{0, 0}, Vec2{10, 10});
  b->free_on_press = true;
  // The handle can tell that its node is gone, whereas b itself must not be used after the step
  // below.
  Handle<Control> h = b->handle<Control>();
  press({5, 5});
  press({5, 5});  // the same frame: it is still there, still captured
  release({5, 5});
  host.step();
  EXPECT_FALSE(h.alive());
  EXPECT_EQ(log,
            (std::vector<std::string>{"b enter", "b press 5,5", "b press 5,5", "b release 5,5"}));
  log.clear();
  // Events over the place where b was must find no control: neither hover nor capture may outlive
  // it.
  press({5, 5});
  release({5, 5});
  move({6, 6});
  host.step();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(host.tree().hovered_control(), nullptr);
}

TEST_F(Fixture, FrontMostControlByZAndLayerTakesThePointer) {
  auto* ui = host.tree().root().add<CanvasLayer>();
  ui->layer = 1;
  auto* hud = ui->add<Button>(&log, "hud", Vec2{0, 0}, Vec2{10, 10});
  auto* stage = host.tree().root().add<Button>(&log, "stage", Vec2{0, 0}, Vec2{10, 10});
  // The layer outranks both other orders here: hud has the lower z and comes earlier in the tree,
  // yet is in front.
  stage->z_index = 50;
  EXPECT_EQ(host.tree().control_at({5, 5}), hud);
  // control_at reads the tree as it stands, so hiding counts at once, without a step.
  hud->visible = false;
  EXPECT_EQ(host.tree().control_at({5, 5}), stage);
  EXPECT_EQ(host.tree().control_at({10, 5}), nullptr);  // the right edge is outside
}

TEST(Control, MinimumSizeBoundsTheSize) {
  struct Sized : Control {
    int resized = 0;
    Vec2 content_minimum_size() const override { return {8, 2}; }
    void on_resized() override { ++resized; }
  } c;
  c.custom_minimum_size = {4, 6};
  // The larger value wins on each axis: max(4, 8) = 8 and max(6, 2) = 6.
  EXPECT_EQ(c.minimum_size(), (Vec2{8, 6}));
  c.set_size({1, 1});
  EXPECT_EQ(c.size(), (Vec2{8, 6}));
  c.set_size({8, 6});
  // The first set_size is raised to 8,6 and counts; the second asks for the size it already has,
  // so on_resized stays quiet.
  EXPECT_EQ(c.resized, 1);
}
