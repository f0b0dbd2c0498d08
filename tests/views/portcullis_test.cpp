#include "views/portcullis.h"

#include <gtest/gtest.h>

#include "art/art.h"
#include "platform/headless_host.h"
#include "platform/ui/ui_control.h"

using namespace vorlanes;

namespace {

// The whole screen white under a full-screen portcullis.
struct Gate {
  SceneTree tree;
  Portcullis* p;
  Gate() {
    tree.clear_color = Color::white();
    p = tree.root().add<Portcullis>();
  }
  Rgba8 at(float k, int x, int y) {
    p->set_k(k);
    tree.frame(0);
    return tree.screen().get(x, y);
  }
};

Rgba8 shaded(float alpha) {
  return blend_over(Color::white().to8(), Art::K.with_alpha(alpha).to8());
}

}  // namespace

TEST(Portcullis, ShownOnlyWhileDown) {
  Portcullis p;
  EXPECT_EQ(p.size(), Vec2(640, 360));
  EXPECT_FALSE(p.visible);
  p.set_k(0.0005f);
  EXPECT_FALSE(p.visible);
  p.set_k(0.5f);
  EXPECT_TRUE(p.visible);
  p.set_k(0);
  EXPECT_FALSE(p.visible);
}

TEST(Portcullis, ShadeBarsTipsAndRivetsAtAFewFalls) {
  Gate g;
  EXPECT_EQ(g.at(0.0005f, 2, 2), Color::white().to8());  // hidden: nothing drawn

  // Half down: the gate's edge at row 188; above it the shade at 0.65, below it at 0.225.
  // Column 2 lies left of the first bar (x 6 to 11); the cross bars sit at rows 178, 152, ...
  EXPECT_EQ(g.at(0.5f, 2, 170), shaded(0.65f));
  EXPECT_EQ(g.at(0.5f, 2, 187), shaded(0.65f));
  EXPECT_EQ(g.at(0.5f, 2, 188), shaded(0.225f));
  EXPECT_EQ(g.at(0.5f, 2, 359), shaded(0.225f));
  EXPECT_EQ(g.at(0.5f, 2, 178), Portcullis::IRON_LIGHT.to8());  // a cross bar's top row
  EXPECT_EQ(g.at(0.5f, 2, 180), Portcullis::IRON.to8());
  EXPECT_EQ(g.at(0.5f, 2, 182), Portcullis::IRON_DARK.to8());   // the row below the bar
  EXPECT_EQ(g.at(0.5f, 6, 100), Portcullis::IRON_LIGHT.to8());  // a bar's left column
  EXPECT_EQ(g.at(0.5f, 8, 100), Portcullis::IRON.to8());
  EXPECT_EQ(g.at(0.5f, 11, 100), Portcullis::IRON_DARK.to8());
  EXPECT_EQ(g.at(0.5f, 8, 179), Art::darken(Art::GOLD, 0.35f).to8());  // a rivet
  EXPECT_EQ(g.at(0.5f, 9, 180), Art::darken(Art::GOLD, 0.35f).to8());
  // The tip: rows 184 to 189 narrow by a pixel each side every two rows; the last is light.
  EXPECT_EQ(g.at(0.5f, 6, 185), Portcullis::IRON.to8());
  EXPECT_EQ(g.at(0.5f, 6, 186), shaded(0.65f));
  EXPECT_EQ(g.at(0.5f, 7, 186), Portcullis::IRON.to8());
  EXPECT_EQ(g.at(0.5f, 7, 188), shaded(0.225f));
  EXPECT_EQ(g.at(0.5f, 8, 189), Portcullis::IRON_LIGHT.to8());
  EXPECT_EQ(g.at(0.5f, 8, 190), shaded(0.225f));
  // The 25th and last bar stands at x 630; the screen's right edge cuts nothing of it.
  EXPECT_EQ(g.at(0.5f, 635, 110), Portcullis::IRON_DARK.to8());
  EXPECT_EQ(g.at(0.5f, 637, 110), shaded(0.65f));

  // Down: the whole screen is black under the bars, the tips below it.
  EXPECT_EQ(g.at(1, 2, 170), Art::K.to8());
  EXPECT_EQ(g.at(1, 2, 340), Art::K.to8());
  EXPECT_EQ(g.at(1, 2, 359), Portcullis::IRON.to8());
  EXPECT_EQ(g.at(1, 7, 300), Portcullis::IRON.to8());
  EXPECT_EQ(g.at(1, 2, 358), Portcullis::IRON_LIGHT.to8());  // the lowest cross bar at 368 − 10

  // A quarter down: rows 0 to 97 at 0.325, the rest at 0.1125.
  EXPECT_EQ(g.at(0.25f, 2, 60), shaded(0.325f));
  EXPECT_EQ(g.at(0.25f, 2, 98), shaded(0.1125f));
}

TEST(Portcullis, TakesThePointerWhileDown) {
  HeadlessHost host;
  auto* under = host.tree().root().add<ColorRect>();
  under->position = {100, 100};
  under->set_size({80, 30});
  int presses = 0;
  under->gui_input_signal.connect([&](const InputEvent& e) {
    if (e.kind == InputEvent::Kind::MouseButton && e.pressed) ++presses;
  });
  auto* gate = host.tree().root().add<Portcullis>();
  host.step();

  gate->set_k(0.3f);
  host.click({120, 110});
  host.step();
  EXPECT_EQ(presses, 0);
  host.click({120, 110}, true);  // a touch neither
  host.step();
  EXPECT_EQ(presses, 0);

  gate->set_k(0);
  host.click({120, 110});
  host.step();
  EXPECT_EQ(presses, 1);
}
