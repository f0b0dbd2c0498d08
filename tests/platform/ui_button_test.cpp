#include <gtest/gtest.h>

#include "platform/headless_host.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "ui_test_font.h"

using namespace vorlanes;

namespace {

struct Fixture {
  HeadlessHost host;
  Button* b;
  int presses = 0, toggles = 0;
  Fixture() {
    b = host.tree().root().add<Button>("Ok");
    b->theme = test::block_theme();
    b->position = {10, 10};
    b->custom_minimum_size = {40, 20};
    b->pressed.connect([this] { ++presses; });
    b->toggled.connect([this](bool) { ++toggles; });
    host.step();
  }
  void move(Vec2 p) { host.feed(InputEvent::mouse_motion(p)); }
  void down(Vec2 p) { host.feed(InputEvent::mouse_button(MouseButton::Left, true, p)); }
  void up(Vec2 p) { host.feed(InputEvent::mouse_button(MouseButton::Left, false, p)); }
};

}  // namespace

TEST(UiButton, StatesFollowThePointerAndAReleaseOutsideDoesNotPress) {
  Fixture f;
  EXPECT_EQ(f.b->state(), Button::State::Normal);
  f.move({20, 20});
  f.host.step();
  EXPECT_EQ(f.b->state(), Button::State::Hover);
  f.down({20, 20});
  f.host.step();
  EXPECT_EQ(f.b->state(), Button::State::HoverPressed);
  EXPECT_EQ(f.presses, 0);  // a press fires on release
  // Dragged off: the pressed look goes, and the release outside presses nothing.
  f.move({100, 100});
  f.host.step();
  EXPECT_EQ(f.b->state(), Button::State::Normal);
  EXPECT_TRUE(f.b->is_held());
  f.up({100, 100});
  f.host.step();
  EXPECT_EQ(f.presses, 0);
  EXPECT_FALSE(f.b->is_held());

  // Press outside, release inside: nothing either.
  f.down({100, 100});
  f.up({20, 20});
  f.host.step();
  EXPECT_EQ(f.presses, 0);

  // Touch: press and release inside.
  f.host.click({15, 15}, true);
  f.host.step();
  EXPECT_EQ(f.presses, 1);

  f.b->disabled = true;
  f.host.click({15, 15});
  f.host.step();
  EXPECT_EQ(f.presses, 1);
  EXPECT_EQ(f.b->state(), Button::State::Disabled);
}

TEST(UiButton, AHoldLostWhileHiddenPressesNothingLater) {
  Fixture f;
  f.move({20, 20});
  f.down({20, 20});
  f.host.step();
  f.b->visible = false;  // hidden under the pointer, still held
  f.host.step();
  f.up({20, 20});  // the release goes elsewhere
  f.host.step();
  f.b->visible = true;
  f.host.step();
  // A press on nothing, then a release over the button: no press of the button.
  f.move({300, 300});
  f.down({300, 300});
  f.move({20, 20});
  f.up({20, 20});
  f.host.step();
  EXPECT_EQ(f.presses, 0);
  EXPECT_EQ(f.b->state(), Button::State::Hover);
}

TEST(UiButton, ToggleAndSetWithoutSignal) {
  Fixture f;
  f.b->toggle_mode = true;
  f.host.click({15, 15});
  f.host.step();
  EXPECT_TRUE(f.b->button_pressed());
  EXPECT_EQ(f.toggles, 1);
  EXPECT_EQ(f.presses, 1);
  f.b->set_pressed_no_signal(false);
  EXPECT_FALSE(f.b->button_pressed());
  EXPECT_EQ(f.toggles, 1);
  f.b->set_pressed(true);
  f.b->set_pressed(true);
  EXPECT_EQ(f.toggles, 2);
  // A pressed toggle away from the pointer draws pressed; under it, hover-pressed.
  f.move({200, 200});
  f.host.step();
  EXPECT_EQ(f.b->state(), Button::State::Pressed);
}

TEST(UiButton, PerStateStyleAndFontColourArePainted) {
  Fixture f;
  auto flat = [](const char* hex) {
    auto s = std::make_shared<StyleBoxFlat>();
    s->bg = Color::hex(hex);
    s->border = Color::hex("ffffff");
    s->border_width = 1;
    s->content_margin = {8, 7, 8, 7};
    return s;
  };
  auto th = f.b->theme;
  th->set_style("Button", "normal", flat("200000"));
  th->set_style("Button", "hover", flat("002000"));
  th->set_color("Button", "font_color", Color::hex("ece6d6"));
  th->set_color("Button", "font_hover_color", Color::hex("f5d061"));
  f.b->custom_minimum_size = {};
  f.b->reset_size();
  // "Ok": 12 × 11 text inside margins 8 and 7.
  EXPECT_EQ(f.b->size(), Vec2(28, 25));
  f.host.step();
  const Image& img = f.host.frame();
  EXPECT_EQ(img.get(10, 10), Color::hex("ffffff").to8());  // the border
  EXPECT_EQ(img.get(12, 12), Color::hex("200000").to8());
  EXPECT_EQ(img.get(18, 17), Color::hex("ece6d6").to8());  // the "O" block at (18, 17)
  f.move({12, 12});
  f.host.step();
  EXPECT_EQ(f.host.frame().get(12, 12), Color::hex("002000").to8());
  EXPECT_EQ(f.host.frame().get(18, 17), Color::hex("f5d061").to8());
}

TEST(UiButton, FreedInItsOwnHandler) {
  for (bool at_once : {false, true}) {
    Fixture f;
    Node* root = &f.host.tree().root();
    Button* b = f.b;
    b->pressed.connect([root, b, at_once] {
      if (at_once)
        root->remove_child(b);  // dropped right here
      else
        b->queue_free();
    });
    Handle<Button> h = b->handle<Button>();
    f.host.click({15, 15});
    f.host.step();
    EXPECT_FALSE(h.alive());
    EXPECT_EQ(f.presses, 1);
    f.host.click({15, 15});
    f.host.step(2);  // nothing left to press, no capture left dangling
    EXPECT_EQ(f.presses, 1);
  }
}

TEST(UiButton, MouseFilterStopPassIgnore) {
  // A panel under a child control; the child's filter decides where a click goes.
  struct Case {
    MouseFilter child;
    bool panel_gets;
    bool unhandled_gets;
  };
  const Case cases[] = {
      {MouseFilter::Stop, false, false},
      {MouseFilter::Pass, true, false},    // handed to the parent control, which stops it
      {MouseFilter::Ignore, true, false},  // as if the child were not there
  };
  for (const Case& k : cases) {
    HeadlessHost host;
    struct Catcher : Node {
      int* n;
      explicit Catcher(int* c) : n(c) {}
      bool unhandled_input(const InputEvent& e) override {
        if (e.kind == InputEvent::Kind::MouseButton) ++*n;
        return false;
      }
    };
    int unhandled = 0, on_panel = 0, on_child = 0;
    host.tree().root().add<Catcher>(&unhandled);
    auto* panel = host.tree().root().add<Panel>();
    panel->set_size({50, 50});
    auto* child = panel->add<PlainControl>();
    child->set_size({20, 20});
    child->mouse_filter = k.child;
    panel->gui_input_signal.connect(
        [&](const InputEvent& e) { on_panel += e.kind == InputEvent::Kind::MouseButton; });
    child->gui_input_signal.connect(
        [&](const InputEvent& e) { on_child += e.kind == InputEvent::Kind::MouseButton; });
    host.click({5, 5});
    host.step();
    EXPECT_EQ(on_panel > 0, k.panel_gets);
    EXPECT_EQ(on_child > 0, k.child != MouseFilter::Ignore);
    EXPECT_EQ(unhandled > 0, k.unhandled_gets);
    // With the panel passing too, the click falls through to the unhandled handlers.
    panel->mouse_filter = MouseFilter::Pass;
    child->mouse_filter = MouseFilter::Pass;
    unhandled = 0;
    host.click({5, 5});
    host.step();
    EXPECT_GT(unhandled, 0);
  }
}

TEST(UiButton, ACancelledPressPressesNothingOnItsRelease) {
  // A long press shows a tip instead: the finger lifting over the button must not press it.
  Fixture f;
  InputEvent down = InputEvent::mouse_button(MouseButton::Left, true, {20, 20});
  InputEvent up = InputEvent::mouse_button(MouseButton::Left, false, {20, 20});
  down.touch = up.touch = true;
  f.host.feed(down);
  f.host.step(30);
  f.host.tree().cancel_press();
  EXPECT_EQ(f.b->state(), Button::State::Normal);
  f.host.feed(up);
  f.host.step();
  EXPECT_EQ(f.presses, 0);
  f.host.click({20, 20}, true);
  f.host.step();
  EXPECT_EQ(f.presses, 1);
}
