#include <gtest/gtest.h>

#include "platform/headless_host.h"
#include "platform/ui/button.h"
#include "platform/ui/gui.h"
#include "platform/ui/line_edit.h"
#include "platform/ui/slider.h"
#include "ui_test_font.h"

using namespace vorlanes;

TEST(UiSlider, StepsRangeAndSilentSet) {
  HeadlessHost host;
  auto* s = host.tree().root().add<HSlider>();
  s->set_range(0, 1, 0.05);
  std::vector<double> seen;
  s->value_changed.connect([&](double v) { seen.push_back(v); });
  struct Case {
    double in, out;
  };
  const Case cases[] = {{0.5, 0.5}, {0.52, 0.5}, {0.53, 0.55}, {2, 1}, {-3, 0}, {std::nan(""), 0}};
  for (const Case& k : cases) {
    s->set_value(k.in);
    EXPECT_NEAR(s->value(), k.out, 1e-9) << k.in;
  }
  EXPECT_EQ(seen.size(), 4u);  // 0.52 and the second 0 changed nothing
  s->set_value_no_signal(0.8);
  EXPECT_NEAR(s->value(), 0.8, 1e-9);
  EXPECT_EQ(seen.size(), 4u);

  // Pointer: the grabber's centre follows the pointer; a drag goes on outside the slider.
  s->position = {10, 10};
  s->set_size({108, 14});  // grabber 8 wide: 100 pixels of travel
  host.step();
  host.feed(InputEvent::mouse_motion({10 + 4 + 25, 15}));
  host.feed(InputEvent::mouse_button(MouseButton::Left, true, {10 + 4 + 25, 15}));
  host.step();
  EXPECT_NEAR(s->value(), 0.25, 1e-9);
  host.feed(InputEvent::mouse_motion({300, 100}));
  host.step();
  EXPECT_NEAR(s->value(), 1.0, 1e-9);
  host.feed(InputEvent::mouse_button(MouseButton::Left, false, {300, 100}));
  host.step();

  // Focused: Left and Right step.
  s->grab_focus();
  host.key(key::Left);
  host.key(key::Left);
  host.step();
  EXPECT_NEAR(s->value(), 0.9, 1e-9);
  // A backwards range is empty.
  s->set_range(5, 1, 1);
  EXPECT_EQ(s->value(), 5);
}

TEST(UiLineEdit, TypingCapSubmitAndFocusSignals) {
  HeadlessHost host;
  auto* e = host.tree().root().add<LineEdit>();
  e->theme = test::block_theme();
  e->max_length = 5;
  e->custom_minimum_size = {150, 28};
  e->text_hint = TextHint::Decimal;
  std::vector<std::string> log;
  e->text_submitted.connect([&](const std::string& t) { log.push_back("submit " + t); });
  e->focus_entered.connect([&] { log.push_back("in"); });
  e->focus_exited.connect([&] { log.push_back("out"); });
  bool shortcut = false;
  struct Shortcuts : Node {
    bool* hit;
    bool unhandled_input(const InputEvent& ev) override {
      if (ev.kind == InputEvent::Kind::Key) *hit = true;
      return false;
    }
  };
  host.tree().root().add<Shortcuts>()->hit = &shortcut;
  host.step();
  EXPECT_FALSE(host.text_input_active());
  host.click({5, 5});  // a click gives the focus, and the text input with the field's hint
  host.step();
  EXPECT_TRUE(e->has_focus());
  EXPECT_TRUE(host.text_input_active());
  EXPECT_EQ(host.text_hint, TextHint::Decimal);
  EXPECT_FLOAT_EQ(host.text_area.w, 150);
  // A French keyboard: the keys are "&", "ç", "à", ";" and the text they type "1", "9", ...
  // Only the text counts; the keys are taken so that no shortcut fires.
  const std::pair<int, const char*> french[] = {{'&', "1"}, {0xE7, "9"}, {0xE9, "2"}, {';', "."},
                                                {'&', "1"}, {'-', "6"},  {'_', "8"}};
  for (auto [k, typed] : french) {
    host.feed(InputEvent::key_event(k, true));
    host.type(typed);
    host.feed(InputEvent::key_event(k, false));
  }
  host.step();
  EXPECT_EQ(e->text(), "192.1");  // the cap refuses the rest
  EXPECT_FALSE(shortcut);
  host.key(key::Backspace);
  host.key(key::Left);
  host.key(key::Backspace);  // removes the "2"
  host.type("9\t");          // control characters type nothing
  host.key(key::Enter);
  host.step();
  EXPECT_EQ(e->text(), "199.");
  EXPECT_EQ(log, (std::vector<std::string>{"in", "submit 199."}));
  e->set_text("1234567");
  EXPECT_EQ(e->text(), "12345");
  e->set_text("é€aaaa");  // characters, not bytes
  EXPECT_EQ(e->text(), "é€aaa");
  e->release_focus();
  EXPECT_EQ(log.back(), "out");
  EXPECT_FALSE(host.text_input_active());
  // Unfocused, keys and text are left alone.
  host.key('x');
  host.type("x");
  host.step();
  EXPECT_EQ(e->text(), "é€aaa");
  EXPECT_TRUE(shortcut);
  // A text wider than the field shows its end and stays inside.
  e->max_length = 0;
  e->set_text(std::string(40, '8'));
  host.step();
  EXPECT_EQ(host.frame().get(200, 10), Color::black().to8());
  EXPECT_EQ(host.frame().get(145, 10), Color::white().to8());  // the last "8" (ends at 149)
  // A focused field that leaves the tree turns the text input off.
  e->grab_focus();
  host.step();
  EXPECT_TRUE(host.text_input_active());
  e->queue_free();
  host.step();
  EXPECT_FALSE(host.text_input_active());
}

TEST(UiTooltip, ShowsAfterHoveringAndStaysOnScreen) {
  HeadlessHost host;  // 60 frames a second
  auto* b = host.tree().root().add<Button>("?");
  b->theme = test::block_theme();
  b->tooltip_text = "Pause (Échap)";
  b->position = {600, 340};
  b->custom_minimum_size = {40, 20};
  host.feed(InputEvent::mouse_motion({630, 355}));
  host.step(10);
  Gui& gui = Gui::of(host.tree());
  EXPECT_FALSE(gui.tooltip_shown());
  host.step(30);
  ASSERT_TRUE(gui.tooltip_shown());
  EXPECT_EQ(gui.tooltip_text(), "Pause (Échap)");
  const Rect2 r = gui.tooltip_rect();
  EXPECT_GE(r.x, 0);
  EXPECT_LE(r.x + r.w, 640);
  EXPECT_LE(r.y + r.h, 360);
  EXPECT_GT(r.w, 13 * 6);
  b->tooltip_text = "Pause";  // a new text shows at once
  host.step();
  EXPECT_EQ(gui.tooltip_text(), "Pause");
  // Leaving the control hides it.
  host.feed(InputEvent::mouse_motion({10, 10}));
  host.step();
  EXPECT_FALSE(gui.tooltip_shown());
}
