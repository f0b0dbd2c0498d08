#include <gtest/gtest.h>

#include "platform/headless_host.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "ui_test_font.h"

using namespace vorlanes;

TEST(UiStyle, NinePatchKeepsCornersStretchesEdgesAndCentre) {
  // A 6 × 6 texture: corners 2 × 2 red, edges green, centre blue.
  Image tex(6, 6, {0, 0, 255, 255});
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      bool ex = x < 2 || x >= 4, ey = y < 2 || y >= 4;
      if (ex && ey)
        tex.set(x, y, {255, 0, 0, 255});
      else if (ex || ey)
        tex.set(x, y, {0, 255, 0, 255});
    }
  StyleBoxTexture box;
  box.texture = Texture::make(tex);
  box.texture_margin = Margins::all(2);
  box.content_margin = {3, 4, 5, 6};
  Image img(30, 20, {0, 0, 0, 255});
  DrawTarget t(img);
  box.draw(t, {5, 5, 20, 10});
  const Rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
  EXPECT_EQ(img.get(5, 5), red);
  EXPECT_EQ(img.get(6, 6), red);
  EXPECT_EQ(img.get(7, 5), green);  // top edge, stretched
  EXPECT_EQ(img.get(22, 5), green);
  EXPECT_EQ(img.get(23, 14), red);   // bottom-right corner stays 2 × 2
  EXPECT_EQ(img.get(15, 10), blue);  // centre
  EXPECT_EQ(img.get(4, 5), black);
  EXPECT_EQ(img.get(25, 15), black);
  EXPECT_EQ(box.content_rect({0, 0, 20, 20}), Rect2(3, 4, 12, 10));
  EXPECT_EQ(box.minimum_size(), Vec2(8, 10));
  // A rectangle smaller than the margins shrinks them instead of overlapping, and no
  // texture or no room draws nothing.
  box.draw(t, {0, 0, 3, 3});
  EXPECT_EQ(img.get(2, 2), red);
  StyleBoxTexture none;
  none.draw(t, {0, 0, 10, 10});
  box.draw(t, {0, 0, -5, 10});

  // A flat box: fill, border inside, drawn beyond the rectangle by its expand margins.
  StyleBoxFlat flat;
  flat.bg = Color::hex("102030");
  flat.border = Color::hex("f5d061");
  flat.border_width = 1;
  flat.expand_margin = Margins::all(1);
  Image fimg(12, 12, {0, 0, 0, 255});
  DrawTarget ft(fimg);
  flat.draw(ft, {2, 2, 8, 8});
  EXPECT_EQ(fimg.get(1, 1), Color::hex("f5d061").to8());
  EXPECT_EQ(fimg.get(10, 10), Color::hex("f5d061").to8());
  EXPECT_EQ(fimg.get(2, 2), Color::hex("102030").to8());
  EXPECT_EQ(fimg.get(0, 0), black);
}

TEST(UiStyle, OverridesComeFirstThenTheNearestTheme) {
  HeadlessHost host;
  auto outer = test::block_theme();
  outer->set_color("Label", "font_color", Color::hex("111111"));
  outer->set_color("Button", "font_color", Color::hex("222222"));
  outer->default_font_size = 22;
  auto inner = test::block_theme();
  inner->set_color("Label", "font_color", Color::hex("333333"));
  auto* root = host.tree().root().add<PlainControl>();
  root->theme = outer;
  auto* mid = root->add<PlainControl>();
  auto* deep = mid->add<Label>("x");
  auto* b = mid->add<Button>("y");
  EXPECT_EQ(deep->color("font_color", {}), Color::hex("111111"));
  EXPECT_EQ(deep->effective_font_size(), 22);
  mid->theme = inner;  // nearest wins, wholly: its default size is 11
  EXPECT_EQ(deep->color("font_color", {}), Color::hex("333333"));
  EXPECT_EQ(deep->effective_font_size(), 11);
  EXPECT_EQ(b->color("font_color", Color::hex("abcdef")), Color::hex("abcdef"));
  deep->add_color_override("font_color", Color::hex("444444"));
  deep->font_size = 33;
  EXPECT_EQ(deep->color("font_color", {}), Color::hex("444444"));
  EXPECT_EQ(deep->minimum_size(), Vec2(18, 33));
  // Outside any theme: no font, nothing measured, nothing drawn, no crash.
  auto* bare = host.tree().root().add<Label>("rien");
  EXPECT_EQ(bare->minimum_size().x, 0);
  host.step();
}

TEST(UiStyle, OpacityScaleAboutPivotOrderAndHoverSignals) {
  HeadlessHost host;
  auto* panel = host.tree().root().add<Panel>();
  auto box = std::make_shared<StyleBoxFlat>();
  box->bg = Color(1, 1, 1, 1);
  panel->add_style_override("panel", box);
  panel->set_size({40, 40});
  panel->position = {100, 100};
  // Half opacity on the parent reaches the child's drawing.
  auto* child = panel->add<Panel>();
  child->add_style_override("panel", box);
  child->set_size({10, 10});
  panel->set_opacity(0.5f);
  host.step();
  EXPECT_EQ(host.frame().get(101, 101), (Rgba8{192, 192, 192, 255}));  // two halves over black
  panel->set_opacity(1);

  // Scaled by 2 about its centre: it covers 80..160, and a click at 85 lands on it.
  child->mouse_filter = MouseFilter::Ignore;
  panel->pivot = {20, 20};
  panel->scale = {2, 2};
  std::vector<std::string> log;
  panel->mouse_entered.connect([&] { log.push_back("enter"); });
  panel->mouse_exited.connect([&] { log.push_back("exit"); });
  panel->gui_input_signal.connect([&](const InputEvent& e) {
    if (e.kind == InputEvent::Kind::MouseButton && e.pressed)
      log.push_back("press " + std::to_string(int(e.pos.x)));
  });
  host.click({85, 85});
  host.step();
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "press 2"}));  // local x: (85 - 80) / 2
  host.feed(InputEvent::mouse_motion({50, 50}));
  host.step();
  EXPECT_EQ(log.back(), "exit");

  // Moved to the front, an overlapping sibling takes the pointer and draws on top.
  auto* other = host.tree().root().add<Panel>();
  auto red = std::make_shared<StyleBoxFlat>();
  red->bg = Color(1, 0, 0, 1);
  other->add_style_override("panel", red);
  other->set_size({40, 40});
  other->position = {90, 90};
  host.step();
  EXPECT_EQ(host.tree().control_at({95, 95}), other);
  panel->move_to_front();
  host.step();
  EXPECT_EQ(host.tree().control_at({95, 95}), panel);
  EXPECT_EQ(host.frame().get(95, 95), (Rgba8{255, 255, 255, 255}));
  // z-index lifts it back without moving it in the tree.
  other->z_index = 1;
  host.step();
  EXPECT_EQ(host.frame().get(95, 95), (Rgba8{255, 0, 0, 255}));
}
