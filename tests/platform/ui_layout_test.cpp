#include <gtest/gtest.h>

#include "platform/headless_host.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/texture_rect.h"
#include "ui_test_font.h"

using namespace vorlanes;
using test::block_theme;

namespace {

PlainControl* fixed(Node* parent, Vec2 min, int fh = size_flags::Fill, int fv = size_flags::Fill) {
  auto* c = parent->add<PlainControl>();
  c->custom_minimum_size = min;
  c->size_flags_h = fh, c->size_flags_v = fv;
  return c;
}

}  // namespace

TEST(UiLayout, BoxSeparationAlignmentAndExpand) {
  struct Case {
    bool vertical;
    BoxAlign align;
    int sep;
    bool expand_middle;
    float a, b, c;  // main-axis positions of the three children
    float b_len;    // main-axis length of the middle one
  };
  // Three children of 10, 20 and 30 along the main axis in a box 100 long.
  const Case cases[] = {
      {false, BoxAlign::Begin, 4, false, 0, 14, 38, 20},
      {false, BoxAlign::Center, 4, false, 16, 30, 54, 20},  // spare 32: 16 before
      {false, BoxAlign::End, 4, false, 32, 46, 70, 20},
      {true, BoxAlign::Begin, 0, false, 0, 10, 30, 20},
      {true, BoxAlign::Center, 3, false, 17, 30, 53, 20},  // spare 34
      {true, BoxAlign::End, 4, true, 0, 14, 70, 52},  // an expanding child takes all spare room
  };
  for (const Case& k : cases) {
    HeadlessHost host;
    auto* box = host.tree().root().add<BoxContainer>(k.vertical);
    box->separation = k.sep;
    box->alignment = k.align;
    auto along = [&](float v) { return k.vertical ? Vec2(0, v) : Vec2(v, 0); };
    Control* kids[3];
    for (int i = 0; i < 3; ++i) {
      Vec2 m = along(10.0f * (i + 1)) + (k.vertical ? Vec2(8, 0) : Vec2(0, 8));
      kids[i] = fixed(box, m);
    }
    if (k.expand_middle)
      static_cast<UiControl*>(kids[1])->size_flags_h =
          static_cast<UiControl*>(kids[1])->size_flags_v = size_flags::ExpandFill;
    box->set_size(k.vertical ? Vec2(40, 100) : Vec2(100, 40));
    host.step();
    auto main = [&](Vec2 v) { return k.vertical ? v.y : v.x; };
    EXPECT_EQ(main(kids[0]->position), k.a);
    EXPECT_EQ(main(kids[1]->position), k.b);
    EXPECT_EQ(main(kids[2]->position), k.c);
    EXPECT_EQ(main(kids[1]->size()), k.b_len);
    // Across, children fill the box.
    EXPECT_EQ(k.vertical ? kids[0]->size().x : kids[0]->size().y, 40);
  }
}

TEST(UiLayout, CrossAxisFlagsAndMinimumSize) {
  HeadlessHost host;
  auto* row = host.tree().root().add<HBoxContainer>();
  row->separation = 6;
  auto* top = fixed(row, {10, 10}, size_flags::Fill, size_flags::ShrinkBegin);
  auto* mid = fixed(row, {10, 10}, size_flags::Fill, size_flags::ShrinkCenter);
  auto* end = fixed(row, {10, 10}, size_flags::Fill, size_flags::ShrinkEnd);
  fixed(row, {4, 31});
  EXPECT_EQ(row->minimum_size(), Vec2(10 * 3 + 4 + 3 * 6, 31));
  host.step();  // a top-level container grows to its minimum size
  EXPECT_EQ(row->size(), Vec2(52, 31));
  EXPECT_EQ(top->position.y, 0);
  EXPECT_EQ(mid->position.y, 10);  // floor((31 - 10) / 2)
  EXPECT_EQ(end->position.y, 21);
  EXPECT_EQ(mid->size(), Vec2(10, 10));
}

TEST(UiLayout, GridPlacesRowByRowWithBothSeparations) {
  HeadlessHost host;
  auto* grid = host.tree().root().add<GridContainer>();
  grid->columns = 3;
  grid->h_separation = 8, grid->v_separation = 1;
  // Widths 10, 20, 30 / 15, 5 ; heights 5, 7, 3 / 9, 2.
  const Vec2 mins[] = {{10, 5}, {20, 7}, {30, 3}, {15, 9}, {5, 2}};
  std::vector<Control*> c;
  for (Vec2 m : mins) c.push_back(fixed(grid, m, size_flags::ShrinkBegin, size_flags::ShrinkBegin));
  EXPECT_EQ(grid->minimum_size(), Vec2(15 + 20 + 30 + 16, 7 + 9 + 1));
  host.step();
  EXPECT_EQ(c[0]->position, Vec2(0, 0));
  EXPECT_EQ(c[1]->position, Vec2(23, 0));  // column 0 is 15 wide
  EXPECT_EQ(c[2]->position, Vec2(51, 0));
  EXPECT_EQ(c[3]->position, Vec2(0, 8));
  EXPECT_EQ(c[4]->position, Vec2(23, 8));
  EXPECT_EQ(c[4]->size(), Vec2(5, 2));  // shrunk children keep their own size

  // A hidden child leaves no hole.
  c[0]->visible = false;
  host.step();
  EXPECT_EQ(c[1]->position, Vec2(0, 0));
  EXPECT_EQ(c[4]->position, Vec2(0, 10));
}

TEST(UiLayout, FlowBreaksLinesAndCentresThem) {
  HeadlessHost host;
  auto* flow = host.tree().root().add<FlowContainer>();
  flow->alignment = BoxAlign::Center;
  flow->h_separation = 8, flow->v_separation = 2;
  std::vector<Control*> c;
  for (int i = 0; i < 5; ++i) c.push_back(fixed(flow, {16, 18}));
  flow->custom_minimum_size.x = 80;
  host.step();
  // 16 + 8 + 16 + 8 + 16 = 64 fits in 80; the fourth starts a new line.
  EXPECT_EQ(c[0]->position, Vec2(8, 0));
  EXPECT_EQ(c[2]->position, Vec2(56, 0));
  EXPECT_EQ(c[3]->position, Vec2(20, 20));  // two: 40 wide, centred
  EXPECT_EQ(c[4]->position, Vec2(44, 20));
  EXPECT_EQ(flow->size(), Vec2(80, 38));
}

TEST(UiLayout, WrappedLabelsFollowTheirWidth) {
  struct Case {
    float width;
    int lines;
  };
  // "aa bbb cccc dd": words of 12, 18, 24 and 12 pixels, a space of 6.
  const Case cases[] = {{200, 1}, {84, 1}, {83, 2}, {42, 2}, {41, 3}, {24, 4}, {5, 4}};
  for (const Case& k : cases) {
    HeadlessHost host;
    auto* l = host.tree().root().add<Label>("aa bbb cccc dd");
    l->theme = block_theme();
    l->autowrap = true;
    l->custom_minimum_size.x = k.width;
    EXPECT_EQ(static_cast<int>(l->lines().size()), k.lines) << k.width;
    EXPECT_EQ(l->minimum_size().y, 11.0f * k.lines) << k.width;
  }
  // Line spacing from the theme, and the French spaces that never break.
  HeadlessHost host;
  auto* l = host.tree().root().add<Label>("Oui ! Non ?");
  auto th = block_theme();
  th->set_constant("Label", "line_spacing", -1);
  l->theme = th;
  l->autowrap = true;
  l->custom_minimum_size.x = 40;
  ASSERT_EQ(l->lines().size(), 2u);
  EXPECT_EQ(l->lines()[0], "Oui !");
  EXPECT_EQ(l->minimum_size().y, 21);  // 11 + 10
}

TEST(UiLayout, WrappedLabelInAColumnSettlesInTheFrameItChanges) {
  HeadlessHost host;
  auto* panel = host.tree().root().add<PanelContainer>();
  panel->theme = block_theme();
  auto box = std::make_shared<StyleBoxFlat>();
  box->content_margin = Margins::all(4);
  panel->add_style_override("panel", box);
  auto* col = panel->add<VBoxContainer>();
  col->separation = 2;
  auto* wide = fixed(col, {60, 5});
  auto* label = col->add<Label>();
  label->autowrap = true;
  auto* below = fixed(col, {10, 3});
  host.step();
  EXPECT_EQ(panel->size(), Vec2(68, 8 + 5 + 2 + 0 + 2 + 3));

  // New text: in the same frame the label takes the column's width, wraps to it, and what
  // lies below it moves down; the panel grows.
  label->text = "aa bbb cccc dd";  // two lines at 60
  host.step();
  EXPECT_EQ(label->size(), Vec2(60, 22));
  EXPECT_EQ(below->position.y, 5 + 2 + 22 + 2);
  EXPECT_EQ(panel->size().y, 8 + 5 + 2 + 22 + 2 + 3);
  EXPECT_EQ(wide->size().x, 60);
  // The frame shows it: the second line's first block at (4, 4 + 7 + 11).
  EXPECT_EQ(host.frame().get(4, 4 + 7 + 11).r, 255);

  // The panel shrinks back to its content on request.
  label->visible = false;
  panel->reset_size();
  EXPECT_EQ(panel->size(), Vec2(68, 8 + 5 + 2 + 3));
}

TEST(UiLayout, TextureRectOwnSizeCentredOrScaledWithAspectKept) {
  HeadlessHost host;
  auto tex = Texture::make(Image(26, 30, {255, 0, 0, 255}));
  auto* own = host.tree().root().add<TextureRect>();
  own->texture = tex;
  EXPECT_EQ(own->minimum_size(), Vec2(26, 30));
  own->set_size({40, 40});
  EXPECT_EQ(own->draw_rect(), Rect2(7, 5, 26, 30));
  auto* fit = host.tree().root().add<TextureRect>();
  fit->texture = tex;
  fit->expand = true;
  fit->stretch = TextureRect::Stretch::KeepAspectCentered;
  fit->custom_minimum_size = {52, 40};
  fit->set_size({52, 40});
  // 26 × 30 into 52 × 40: factor 4/3, 34 × 40, centred across.
  EXPECT_EQ(fit->draw_rect(), Rect2(9, 0, 34, 40));
  fit->texture = nullptr;
  EXPECT_EQ(fit->draw_rect(), Rect2());
  host.step();  // and nothing drawn without a texture
}
