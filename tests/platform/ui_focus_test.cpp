#include <gtest/gtest.h>

#include "platform/headless_host.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/gui.h"
#include "ui_test_font.h"

using namespace vorlanes;

namespace {

// A 3 × 3 grid of buttons named "r,c"; (0,1) disabled, (1,1) hidden, (2,0) takes no focus.
struct Grid {
  HeadlessHost host;
  Button* b[3][3];
  std::vector<std::string> log;
  Grid() {
    auto* g = host.tree().root().add<GridContainer>();
    g->columns = 3;
    g->position = {20, 20};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        auto* x = g->add<Button>(std::to_string(r) + "," + std::to_string(c));
        x->custom_minimum_size = {40, 20};
        x->focus_mode = FocusMode::All;
        x->pressed.connect([this, x] { log.push_back("pressed " + x->text); });
        x->focus_entered.connect([this, x] { log.push_back("in " + x->text); });
        x->focus_exited.connect([this, x] { log.push_back("out " + x->text); });
        b[r][c] = x;
      }
    b[0][1]->disabled = true;
    b[1][1]->visible = false;
    b[2][0]->focus_mode = FocusMode::None;
    host.step();
  }
  std::string focused() {
    Gui* g = Gui::find(host.tree());
    UiControl* c = g ? g->focus_owner() : nullptr;
    return c ? static_cast<Button*>(c)->text : "";
  }
  void key(int k) {
    host.key(k);
    host.step();
  }
  void act(FocusAction a) {
    host.feed(InputEvent::focus(a));
    host.step();
  }
};

}  // namespace

TEST(UiFocus, MovesByGeometrySkippingDisabledHiddenAndUnfocusable) {
  Grid g;
  g.b[0][0]->grab_focus();
  EXPECT_EQ(g.focused(), "0,0");
  struct Step {
    int key;
    const char* expect;
  };
  const Step steps[] = {
      {key::Right, "0,2"},                      // (0,1) is disabled
      {key::Down, "1,2"},  {key::Left, "1,0"},  // (1,1) is hidden
      {key::Down, "2,1"},  // (2,0) takes no focus: the nearest below, one column over
      {key::Down, "2,1"},  // nothing below: the focus stays
      {key::Up, "1,0"},    // up from (2,1): (1,1) hidden, (1,0) and (1,2) tie: first in tree order
      {key::Up, "0,0"},    {key::Left, "0,0"},
  };
  for (const Step& s : steps) {
    g.key(s.key);
    EXPECT_EQ(g.focused(), s.expect);
  }
  // The same moves as injected focus actions, and accept from Enter, Space and the action.
  g.act(FocusAction::Right);
  EXPECT_EQ(g.focused(), "0,2");
  g.log.clear();
  g.key(key::Enter);
  g.key(key::Space);
  g.act(FocusAction::Accept);
  EXPECT_EQ(g.log, (std::vector<std::string>{"pressed 0,2", "pressed 0,2", "pressed 0,2"}));
  // Alt+Enter belongs to the window, not to the button.
  InputEvent alt_enter = InputEvent::key_event(key::Enter, true);
  alt_enter.alt = true;
  g.host.feed(alt_enter);
  g.host.step();
  EXPECT_EQ(g.log.size(), 3u);
}

TEST(UiFocus, GrabReleaseDeferredAndDroppedWhenHidden) {
  Grid g;
  g.b[1][0]->grab_focus_deferred();
  EXPECT_EQ(g.focused(), "");
  g.host.step();
  EXPECT_EQ(g.focused(), "1,0");
  // Controls that cannot take the focus refuse it.
  g.b[0][1]->grab_focus();
  g.b[1][1]->grab_focus();
  g.b[2][0]->grab_focus();
  EXPECT_EQ(g.focused(), "1,0");
  g.log.clear();
  g.b[2][2]->grab_focus();
  EXPECT_EQ(g.log, (std::vector<std::string>{"out 1,0", "in 2,2"}));
  // Hiding the focused control (or a parent) drops the focus within the frame.
  g.b[2][2]->visible = false;
  g.host.step();
  EXPECT_EQ(g.focused(), "");
  EXPECT_EQ(g.log.back(), "out 2,2");
  // Without focus, arrows and accept reach the unhandled handlers untouched.
  struct Catcher : Node {
    int n = 0;
    bool unhandled_input(const InputEvent& e) override {
      return e.kind == InputEvent::Kind::Key && ++n;
    }
  };
  auto* c = g.host.tree().root().add<Catcher>();
  g.key(key::Down);
  EXPECT_EQ(c->n, 2);  // press and release
  g.b[0][0]->grab_focus();
  g.b[0][0]->release_focus();
  EXPECT_EQ(g.focused(), "");
  // A focused control freed in its own accept handler leaves no focus behind.
  g.b[0][2]->grab_focus();
  g.b[0][2]->pressed.connect([&] { g.b[0][2]->queue_free(); });
  g.key(key::Enter);
  EXPECT_EQ(g.focused(), "");
  g.key(key::Left);
}

TEST(UiFocus, GamepadButtonsMapToFocusActions) {
  FocusAction a;
  ASSERT_TRUE(focus_action_of(PadButton::A, a));
  EXPECT_EQ(a, FocusAction::Accept);
  ASSERT_TRUE(focus_action_of(PadButton::DpadUp, a));
  EXPECT_EQ(a, FocusAction::Up);
  EXPECT_FALSE(focus_action_of(PadButton::B, a));
  EXPECT_FALSE(focus_action_of(PadButton::Start, a));
}

// Tab and Shift+Tab walk the focusable controls in tree order (here reading order), past the
// disabled, hidden and unfocusable ones, and wrap at both ends; with nothing focused Tab is
// left to the unhandled handlers, as the arrows are.
TEST(UiFocus, TabWalksTheTreeOrderBothWaysAndWraps) {
  Grid g;
  g.b[0][0]->grab_focus();
  struct Step {
    bool shift;
    const char* expect;
  };
  const Step steps[] = {
      {false, "0,2"},                  // (0,1) is disabled
      {false, "1,0"},                  // the next row
      {false, "1,2"},                  // (1,1) is hidden
      {false, "2,1"},                  // (2,0) takes no focus
      {false, "2,2"}, {false, "0,0"},  // round again from the last
      {true, "2,2"},                   // and back from the first
      {true, "2,1"},  {true, "1,2"},
  };
  for (const Step& s : steps) {
    InputEvent tab = InputEvent::key_event(key::Tab, true, phys::Tab);
    tab.shift = s.shift;
    g.host.feed(tab);
    g.host.feed(InputEvent::key_event(key::Tab, false, phys::Tab));
    g.host.step();
    EXPECT_EQ(g.focused(), s.expect) << (s.shift ? "Shift+Tab" : "Tab");
  }
  // Alt+Tab and Ctrl+Tab are the system's.
  for (bool alt : {true, false}) {
    InputEvent tab = InputEvent::key_event(key::Tab, true, phys::Tab);
    (alt ? tab.alt : tab.ctrl) = true;
    g.host.feed(tab);
    g.host.step();
    EXPECT_EQ(g.focused(), "1,2");
  }
  struct Catcher : Node {
    int n = 0;
    bool unhandled_input(const InputEvent& e) override { return e.is_key_press(key::Tab) && ++n; }
  };
  auto* c = g.host.tree().root().add<Catcher>();
  g.key(key::Tab);
  EXPECT_EQ(c->n, 0) << "a focused control's Tab stops at the interface";
  EXPECT_EQ(g.focused(), "2,1");
  g.b[2][1]->release_focus();
  g.key(key::Tab);
  EXPECT_EQ(c->n, 1);
  EXPECT_EQ(g.focused(), "");
}
