// What nodes reach through the tree: their host, typed services, calls after the layout pass,
// and the machine's addresses.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_host.h"
#include "platform/net_addresses.h"
#include "platform/sdl_host.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/line_edit.h"
#include "ui_test_font.h"

using namespace vorlanes;

namespace {
struct Sounds : Node {
  std::vector<std::string> played;
  void play(const std::string& s) { played.push_back(s); }
};
struct Music : Node {};
// Asks its host, as it leaves, whether typed text is still on.
struct LastToLeave : Node {
  bool* had_host = nullptr;
  bool* text_on = nullptr;
  void on_exit() override {
    *had_host = host() != nullptr;
    if (host()) *text_on = host()->text_input_active();
  }
};
struct Picker : Node {
  // Finds the sounds by their kind, wherever they sit in the tree.
  void on_enter() override {
    if (auto* s = tree()->service<Sounds>()) s->play("entered");
  }
};
}  // namespace

TEST(Services, NodesFindAServiceByItsTypeWhileItLives) {
  HeadlessHost host;
  SceneTree& tree = host.tree();
  EXPECT_EQ(tree.service<Sounds>(), nullptr);
  auto* holder = tree.root().add<Node>();
  auto* sounds = holder->add<Sounds>();
  tree.provide(sounds);
  tree.provide(tree.root().add<Music>());
  holder->add<Node>()->add<Picker>();
  EXPECT_EQ(sounds->played, std::vector<std::string>{"entered"});
  EXPECT_NE(tree.service<Music>(), nullptr);
  sounds->queue_free();
  host.step();
  EXPECT_EQ(tree.service<Sounds>(), nullptr);  // gone with its node, never dangling
  tree.provide<Music>(nullptr);
  EXPECT_EQ(tree.service<Music>(), nullptr);
}

TEST(HostAccess, NodesReachTheirHostAndHearTheWindowChangeSize) {
  HeadlessHost host;
  auto* n = host.tree().root().add<Node>();
  ASSERT_EQ(n->host(), &host);
  Node loose;
  EXPECT_EQ(loose.host(), nullptr);
  SceneTree bare;
  EXPECT_EQ(bare.root().host(), nullptr);

  std::vector<PixelSize> seen;
  n->host()->window_resized.connect(n->life(), [&](const PixelSize& s) { seen.push_back(s); });
  EXPECT_EQ(host.window_pixels(), (PixelSize{640, 360}));
  host.set_window_pixels({1920, 1080});
  host.set_window_pixels({1920, 1080});  // no change, no signal
  EXPECT_EQ(seen, (std::vector<PixelSize>{PixelSize{1920, 1080}}));

  host.mobile = true;
  n->host()->vibrate_handheld(20);
  EXPECT_EQ(host.vibrations, std::vector<int>{20});
  n->host()->set_fullscreen(true);
  EXPECT_TRUE(host.fullscreen());
  n->host()->quit();
  host.step();
  EXPECT_TRUE(host.tree().quit_requested());
}

// A host destroyed with nodes still in its tree (a tool or a test that does not take them off
// first): they leave while the host is whole, so a focused text field stops the text input on
// a living host, and a node that leaves after it still finds the host.
TEST(HostTeardown, NodesLeftInTheTreeLeaveWhileTheHostIsWhole) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<Host>()> make;
    bool text_on_before;  // the window-less SDL host takes no typed text
  };
  const Case cases[] = {
      {"headless", [] { return std::make_unique<HeadlessHost>(); }, true},
      {"SDL, no window opened", [] { return std::make_unique<SdlHost>(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool had_host = false, text_on = true;
    {
      std::unique_ptr<Host> host = c.make();
      auto* probe = host->tree().root().add<LastToLeave>();  // the first added leaves last
      probe->had_host = &had_host;
      probe->text_on = &text_on;
      auto* panel = host->tree().root().add<VBoxContainer>();
      panel->theme = test::block_theme();
      auto* field = panel->add<LineEdit>();
      field->custom_minimum_size = {80, 16};
      host->tree().frame(1.0 / 60);
      field->grab_focus();
      host->tree().frame(1.0 / 60);
      EXPECT_TRUE(field->has_focus());
      EXPECT_EQ(host->text_input_active(), c.text_on_before);
    }
    EXPECT_TRUE(had_host);
    EXPECT_FALSE(text_on);
  }
}

TEST(AfterLayout, CallsSeeTheSizesOfThisFramesLayoutAndWhatTheyChangeIsLaidOutBeforePainting) {
  HeadlessHost host;
  auto* box = host.tree().root().add<VBoxContainer>();
  box->theme = test::block_theme();
  auto* b = box->add<Button>("Un");
  b->custom_minimum_size = {40, 20};
  host.step();
  std::vector<float> heights;
  Button* added = nullptr;
  host.tree().call_deferred([&] {
    added = box->add<Button>("Deux");
    added->custom_minimum_size = {40, 30};
    host.tree().call_after_layout([&] {
      heights.push_back(box->size().y);  // the row just added is counted
      added->custom_minimum_size = {40, 50};
      host.tree().call_after_layout([&] { heights.push_back(-1); });  // next frame's
    });
  });
  host.step();
  ASSERT_EQ(heights.size(), 1u);
  EXPECT_GE(heights[0], 50.0f);
  EXPECT_FLOAT_EQ(added->size().y, 50);  // laid out again before this frame's paint
  host.step();
  EXPECT_EQ(heights.size(), 2u);
}

TEST(NetAddresses, LocalIpv4AddressesAreDottedQuadsOutsideTheLoopback) {
  for (const std::string& a : local_ipv4_addresses()) {
    int parts[4] = {-1, -1, -1, -1};
    char tail = 0;
    ASSERT_EQ(
        std::sscanf(a.c_str(), "%d.%d.%d.%d%c", &parts[0], &parts[1], &parts[2], &parts[3], &tail),
        4)
        << a;
    for (int p : parts) EXPECT_TRUE(p >= 0 && p <= 255) << a;
    EXPECT_NE(parts[0], 127) << a;
  }
}
