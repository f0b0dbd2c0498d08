/*
 * Drives a scene tree through HeadlessHost and checks drawing order, inherited state, node
 * lifetime, pausing and the host itself. A test builds nodes under the root, calls step() to run a
 * frame, then reads pixels from frame() or what the nodes recorded. Changes to a node show in the
 * image after the next step, which is why nearly every change is followed by one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless_host.h"

using namespace vorlanes;

namespace {

// Paints from its own origin in local coordinates; position, scale and tint come from the tree.
struct Box : Node2D {
  Color color;
  Vec2 extent;
  Box(Color c, Vec2 e = {4, 4}) : color(c), extent(e) {}
  void paint(DrawTarget& t) override { t.draw_rect({{0, 0}, extent}, color); }
};

// Records the order of enter and exit calls and adds up the time it is given. The log is borrowed,
// so it must outlive the node.
struct Logger : Node2D {
  std::vector<std::string>* log;
  double total = 0;
  // The name belongs to the base class, so it is assigned in the body and cannot stand in the
  // initialiser list.
  explicit Logger(std::vector<std::string>* l, std::string n) : log(l) { name = std::move(n); }
  void on_enter() override { log->push_back("enter " + name); }
  void on_exit() override { log->push_back("exit " + name); }
  void process(double dt) override { total += dt; }
};

const Color kRed(1, 0, 0), kGreen(0, 1, 0), kBlue(0, 0, 1);

}  // namespace

TEST(SceneTree, LaterSiblingsDrawOverAndZIndexIsRelativeToTheParent) {
  HeadlessHost host;
  Node& root = host.tree().root();
  auto* a = root.add<Box>(kRed);
  auto* b = root.add<Box>(kGreen);
  host.step();
  EXPECT_EQ(host.frame().get(0, 0), kGreen.to8());  // tree order

  a->z_index = 1;
  host.step();
  EXPECT_EQ(host.frame().get(0, 0), kRed.to8());

  // A child of b at z -1 relative to b (z 0) still lies under a (z 1); at +2 it is over a.
  auto* c = b->add<Box>(kBlue);
  c->z_index = -1;
  host.step();
  EXPECT_EQ(host.frame().get(0, 0), kRed.to8());
  // 0 from b plus 2 of its own makes 2, above a's 1.
  c->z_index = 2;
  host.step();
  EXPECT_EQ(host.frame().get(0, 0), kBlue.to8());
}

TEST(SceneTree, TransformsModulateAndVisibilityAreInherited) {
  HeadlessHost host;
  auto* parent = host.tree().root().add<Node2D>();
  parent->position = {10, 10};
  parent->scale = {2, 2};
  parent->modulate = Color(0.5f, 1, 1, 1);
  // One unit square; the parent's scale makes it two pixels each way.
  auto* child = parent->add<Box>(Color(1, 1, 1, 1), Vec2{1, 1});
  child->position = {3, 1};
  child->modulate = Color(1, 0.5f, 1, 1);
  host.step();
  // child at (10 + 2·3, 10 + 2·1), two by two pixels, tinted by both modulates
  EXPECT_EQ(host.frame().get(16, 12), (Rgba8{128, 128, 255, 255}));
  EXPECT_EQ(host.frame().get(17, 13), (Rgba8{128, 128, 255, 255}));
  // The first pixel past the right edge shows the opaque black background.
  EXPECT_EQ(host.frame().get(18, 12), (Rgba8{0, 0, 0, 255}));

  parent->set_opacity(0.5f);
  host.step();
  // Opacity halves the tinted colour over black: 128 becomes 64 and 255 becomes 128. The frame
  // itself stays opaque.
  EXPECT_EQ(host.frame().get(16, 12), (Rgba8{64, 64, 128, 255}));

  parent->visible = false;
  host.step();
  EXPECT_EQ(host.frame().get(16, 12), (Rgba8{0, 0, 0, 255}));
  // The child's own visible flag was not touched; the answer comes from its ancestor.
  EXPECT_FALSE(child->visible_in_tree());
}

TEST(SceneTree, RotationAndScaleTurnAboutThePivot) {
  Node2D n;
  n.position = {10, 10};
  n.pivot = {2, 0};
  n.rotation = float(M_PI / 2);
  // The pivot is a local point, and lands at position + pivot = (12, 10) whatever the rotation.
  Vec2 p = n.local_transform().apply({2, 0});
  EXPECT_NEAR(p.x, 12, 1e-5);  // the pivot stays in place
  EXPECT_NEAR(p.y, 10, 1e-5);
  // One unit to the right of the pivot turns into one unit below it, as y grows downwards.
  Vec2 q = n.local_transform().apply({3, 0});
  EXPECT_NEAR(q.x, 12, 1e-5);
  EXPECT_NEAR(q.y, 11, 1e-5);
}

TEST(SceneTree, CanvasLayersDrawByLayerAndTheStageOffsetMovesOnlyItsLayer) {
  HeadlessHost host;
  Node& root = host.tree().root();
  // Added first but given the higher layer, so the result cannot come from tree order.
  auto* ui = root.add<CanvasLayer>();
  ui->layer = 1;
  ui->add<Box>(kRed)->position = {0, 0};
  auto* stage = root.add<CanvasLayer>();
  auto* castle = stage->add<Box>(kGreen);
  castle->z_index = 100;  // z never lifts a node out of its layer
  host.step();
  EXPECT_EQ(host.frame().get(0, 0), kRed.to8());
  stage->offset = {2, 0};  // a shake
  host.step();
  // The castle is 4 wide and now covers columns 2 to 5. Column 5 was outside it before the offset,
  // so green here proves the move, while red at column 1 shows that the other layer stayed.
  EXPECT_EQ(host.frame().get(5, 0), kGreen.to8());
  EXPECT_EQ(host.frame().get(1, 0), kRed.to8());
  EXPECT_EQ(castle->global_transform().apply({0, 0}), (Vec2{2, 0}));
}

TEST(SceneTree, EnterAndExitOrderAndFreeingAtTheEndOfTheFrame) {
  // Declared before the host so that it is destroyed after it, as the nodes hold a pointer to it.
  std::vector<std::string> log;
  HeadlessHost host;
  auto tmp = std::make_unique<Logger>(&log, "a");
  tmp->add<Logger>(&log, "a1");
  tmp->add<Logger>(&log, "a2");
  // The subtree was built outside the tree and has logged nothing so far. Adding its top node
  // enters the whole of it, parents before children.
  Node* a = host.tree().root().add_child(std::move(tmp));
  EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter a1", "enter a2"}));
  log.clear();

  Handle<Node> ha = a->handle(), h1 = a->child(0)->handle();
  a->queue_free();
  a->queue_free();          // twice is once
  EXPECT_TRUE(ha.alive());  // still there until the end of the frame
  host.step();
  EXPECT_FALSE(ha.alive());
  EXPECT_FALSE(h1.alive());
  EXPECT_EQ(ha.get(), nullptr);
  // Exit runs in the reverse order of enter: the last child first, the parent last.
  EXPECT_EQ(log, (std::vector<std::string>{"exit a2", "exit a1", "exit a"}));
  EXPECT_EQ(host.tree().root().child_count(), 0);
}

TEST(SceneTree, ChildAndParentQueuedTogetherAreFreedOnce) {
  HeadlessHost host;
  auto* a = host.tree().root().add<Node2D>();
  auto* b = a->add<Node2D>();
  // The child is queued before the parent that owns it, so either entry alone would lead to its
  // deletion.
  b->queue_free();
  a->queue_free();
  host.step();  // ASan would catch a second delete
  EXPECT_EQ(host.tree().root().child_count(), 0);
}

TEST(SceneTree, PauseStopsPausableNodesButNotAlwaysOnes) {
  std::vector<std::string> log;
  HeadlessHost host(0.25);
  auto* game = host.tree().root().add<Logger>(&log, "game");
  auto* menu = host.tree().root().add<Logger>(&log, "menu");
  menu->pause_mode = PauseMode::Always;
  auto* menu_child = menu->add<Logger>(&log, "child");  // inherits Always
  host.tree().set_time_scale(2);
  host.step();
  // One frame of 0.25 at double speed gives 0.5.
  EXPECT_DOUBLE_EQ(game->total, 0.5);
  host.tree().set_paused(true);
  host.step(2);
  EXPECT_DOUBLE_EQ(game->total, 0.5);
  // Three frames of 0.5 each: pausing does not stop this node, and the time scale still applies to
  // it.
  EXPECT_DOUBLE_EQ(menu->total, 1.5);
  EXPECT_DOUBLE_EQ(menu_child->total, 1.5);
  // The real clock ignores both pause and time scale: 3 × 0.25.
  EXPECT_DOUBLE_EQ(host.tree().clocks().now(ClockKind::Real), 0.75);
}

TEST(SceneTree, RemovedChildIsHandedBackAndHandlesFollowItsLife) {
  HeadlessHost host;
  auto* a = host.tree().root().add<Node2D>();
  Handle<Node2D> h = a->handle<Node2D>();
  // Ownership passes to the caller. The node lives on outside the tree, so the raw pointer and the
  // handle stay valid until owned is reset.
  std::unique_ptr<Node> owned = host.tree().root().remove_child(a);
  ASSERT_TRUE(owned);
  EXPECT_FALSE(a->inside_tree());
  EXPECT_TRUE(h.alive());
  EXPECT_EQ(h.get(), a);
  // The node is no longer a child of the root, so a second removal returns null and leaves the
  // first owner alone.
  EXPECT_EQ(host.tree().root().remove_child(a), nullptr);
  owned.reset();
  EXPECT_FALSE(h.alive());
}

TEST(HeadlessHost, RunsWithoutADisplayAndHandsBackTheFrame) {
  // Clears the display settings, so the run can't lean on what the shell provides. The change
  // holds for the whole process, including tests that run later in it.
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  HeadlessHost host(0.5);
  host.tree().clear_color = Color(0, 0, 1);
  // The 4 × 4 box hangs over the bottom right corner of the 640 × 360 frame; the part inside must
  // still be drawn, up to the last pixel.
  host.tree().root().add<Box>(kRed)->position = {638, 358};
  // One second at 0.5 per frame makes two frames.
  host.run_for(1.0);
  EXPECT_EQ(host.tree().frame_count(), 2u);
  EXPECT_DOUBLE_EQ(host.tree().clocks().now(ClockKind::Game), 1.0);
  const Image& f = host.frame();
  ASSERT_EQ(f.width(), 640);
  ASSERT_EQ(f.height(), 360);
  EXPECT_EQ(f.get(639, 359), kRed.to8());
  EXPECT_EQ(f.get(0, 0), Color(0, 0, 1).to8());
}
