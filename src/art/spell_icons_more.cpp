// Spell-card icons of the protection and construction spells.
#include <cmath>
#include <numbers>

#include "art/spell_paint.h"

namespace vorlanes::spell {

namespace {

using A = Art;

// Paints one spell-card icon per function, in hard-coded coordinates for a picture 32 pixels wide,
// and picks the function by a text key. Control enters at paint_defence, which looks the key up in
// the DEFENCE table and calls the function stored beside it. The painters share no mutable state,
// and each works from back to front: a later stroke covers an earlier one, so the order of the
// lines is part of the picture. People come from the shared templates, either stamped at 8 × 12 by
// figure or doubled to 16 × 24 by large.
void bless(const Art& a, Image& img) {
  for (int i = 0; i <= 6; ++i) {
    // Seven rays 27 degrees apart, from 9 to 171 degrees. As y grows downwards they fan out below
    // the disc: i = 3 gives 90 degrees, a stroke from (16, 12) to (16, 16).
    const double a = (9.0 + 27.0 * i) * std::numbers::pi / 180.0;
    const Pt p0 = {16 + nearest(6 * std::cos(a)), 6 + nearest(6 * std::sin(a))};
    const Pt p1 = {16 + nearest(10 * std::cos(a)), 6 + nearest(10 * std::sin(a))};
    A::line(img, p0.x, p0.y, p1.x, p1.y, L(i % 2 == 0 ? 'h' : 'Y'));
  }
  A::disc(img, 16, 6, 5.5f, A::K);
  A::disc(img, 16, 6, 4.5f, C(0xfff6d8));
  A::rect(img, 15, 2, 3, 9, C(0xd8902a));
  A::rect(img, 12, 4, 9, 3, C(0xd8902a));
  A::rect(img, 15, 2, 1, 9, A::GOLD);
  A::rect(img, 12, 4, 9, 1, A::GOLD);
  a._stone_wall(img, 4, 18, 24, 13, 0);
  // The merlons fill rows 15 to 17 and so sit directly on the wall, whose top row is 18. The last
  // one covers columns 24 to 27, which is why the side edges stand at 3 and 28.
  merlons(a, img, 0, {4, 9, 14, 19, 24}, 4, 3, 15, true);
  edge_x(img, 3, 15, 30);
  edge_x(img, 28, 15, 30);
  A::rect(img, 0, 31, 32, 1, A::K);
  for (int x : {7, 14, 21}) {
    A::box(img, x, 21, 5, 7, C(0x3a2a1a));
    A::rect(img, x + 2, 22, 1, 4, C(0x8ae07a));
    A::rect(img, x + 1, 23, 3, 1, C(0x8ae07a));
  }
}

// Three soldiers ten columns apart, the first starting one column left of the icon. A figure is 12
// rows high, so from y = 10 the feet end on row 21, just above the wall top at 22.
void shieldwall(const Art& a, Image& img) {
  a._stone_wall(img, 0, 22, 32, 10, 0);
  A::rect(img, 0, 21, 32, 1, A::K);
  for (int k = 0; k < 3; ++k) {
    const int x = -1 + 10 * k;
    figure(a, img, "soldat", 0, k % 2, x, 10);
    // The shield goes on after its own soldier, as it has to hide part of the body. For k = 1, x
    // is 9 and the shield covers columns 14 to 19.
    A::box(img, x + 5, 12, 6, 10, a.col('Q'));
    A::rect(img, x + 6, 13, 4, 1, a.col('q'));
    A::rect(img, x + 7, 14, 2, 6, A::GOLD);
    A::rect(img, x + 6, 16, 4, 1, A::GOLD);
  }
  A::line(img, 29, 18, 31, 17, A::WOOD);
  A::px(img, 31, 16, L('w'));
}

void sally(const Art& a, Image& img) {
  a._stone_wall(img, 0, 0, 10, 32, 0);
  edge_x(img, 10, 0, 31);
  // The gateway is layered: a dark frame, a narrower opening inside it, then a 3-pixel row on top
  // that rounds the arch. It needs the finished wall beneath it.
  A::rect(img, 2, 15, 7, 17, A::K);
  A::rect(img, 3, 17, 5, 15, C(0x1e1420));
  A::rect(img, 4, 16, 3, 1, C(0x1e1420));
  for (int y : {20, 25, 30}) A::rect(img, 1, y, 1, 2, L('l'));
  ground(img, 11, 21, 30, 2, C(0x5a4430), C(0x6e5438));
  // Placed at y = 18 so that the last leg row is 29, right above the ground strip at 30.
  figure(a, img, "chevalier", 0, 1, 11, 18);
  A::line(img, 17, 23, 28, 13, A::WOOD);
  rows_of(img, {{28, 12}, {29, 12}, {29, 11}}, L('w'));
  A::box(img, 10, 22, 4, 5, a.col('Q'));
  rows_of(img, {{11, 24}, {12, 24}}, a.col('q'));
  A::rect(img, 22, 26, 10, 2, A::WOOD_D);
  A::line(img, 23, 26, 26, 21, A::WOOD_D);
  A::line(img, 31, 26, 28, 21, A::WOOD_D);
  polyline(img, {{25, 21}, {30, 19}, {31, 16}}, A::WOOD);
  A::disc(img, 24, 28, 1.6f, A::K);
  A::disc(img, 30, 28, 1.6f, A::K);
  rows_of(img, {{22, 17}, {26, 15}, {31, 13}, {20, 20}}, A::WOOD);
}

void pray(const Art& a, Image& img) {
  // Nine bands of light, each two rows high, widening by one column and fading on the way down. k
  // = 0 covers columns 19 to 26 at alpha 0.3, k = 8 covers 15 to 30 at 0.1. The bands don't
  // overlap, so their alphas never add up, and being painted first they lie behind the rest.
  for (int k = 0; k <= 8; ++k)
    A::rect(img, 19 - k / 2, 2 * k, 8 + k, 2,
            Color(1.0f, 0.95f, 0.7f, 0.3f - 0.025f * static_cast<float>(k)));
  A::rect(img, 21, 8, 9, 14, A::K);
  A::rect(img, 22, 9, 7, 12, L('r'));
  A::rect(img, 22, 9, 7, 1, L('R'));
  A::rect(img, 19, 20, 13, 4, A::K);
  A::rect(img, 20, 21, 11, 2, L('r'));
  A::rect(img, 20, 24, 2, 6, A::K);
  A::rect(img, 29, 24, 2, 6, A::K);
  A::rect(img, 24, 5, 3, 3, A::K);
  A::px(img, 25, 6, L('Y'));
  ground(img);
  const Art::PersonDef& monk = Art::person_def("moine");
  // Builds a kneeling pose from the first eight template rows and two rows of its own. The strings
  // own their text because rows_image takes views into them while it stamps.
  std::array<std::string, 10> rows;
  for (size_t i = 0; i < 8; ++i) rows[i] = std::string(monk.rows[i]);
  rows[8] = "..mmmmmm";
  rows[9] = ".bbbbbbb";
  // Legs are switched off, so figure_rows stops after ten rows. Doubled, these are 20 rows from y
  // = 10, ending on row 29 just above the ground.
  large(img, rows_image(a, rows, 0, 0, 0, false), 1, 10);
  A::rect(img, 15, 18, 3, 4, A::K);
  A::rect(img, 16, 18, 1, 3, L('s'));
  A::px(img, 15, 21, L('s'));
}

void underpin(const Art& a, Image& img) {
  a._stone_wall(img, 6, 22, 20, 9, 0);
  A::rect(img, 6, 22, 20, 1, A::K);
  A::box(img, 9, 8, 14, 13, a.STONE[0][1]);
  A::rect(img, 13, 13, 6, 8, A::K);
  A::rect(img, 14, 14, 4, 7, L('y'));
  // lit_top is false here, so a merlon gets a single light pixel in its top left corner. They take
  // rows 5 to 7, on top of the box that starts at 8.
  merlons(a, img, 0, {9, 13, 17, 21}, 2, 3, 5, false);
  // The arrow is painted twice, first in K and then one pixel smaller in gold, which leaves a dark
  // outline. The gold must come second.
  A::rect(img, 25, 11, 5, 12, A::K);
  A::rect(img, 26, 11, 3, 11, A::GOLD);
  A::tri(img, {23, 12}, {31, 12}, {27, 4}, A::K);
  A::tri(img, {24, 11}, {30, 11}, {27, 5}, A::GOLD);
  A::rect(img, 26, 8, 1, 12, L('Y'));
}

void hourds(const Art& a, Image& img) {
  ground(img);
  a._stone_wall(img, 9, 14, 14, 16, 0);
  edge_x(img, 8, 14, 29);
  edge_x(img, 23, 14, 29);
  A::rect(img, 14, 23, 4, 7, A::K);
  A::rect(img, 15, 24, 2, 6, C(0x2a1e18));
  // The timber gallery spans columns 5 to 26 and overhangs the wall, columns 9 to 22, by four on
  // either side. The two slanted lines below act as its struts.
  A::rect(img, 5, 7, 22, 7, A::K);
  A::rect(img, 6, 8, 20, 5, A::WOOD);
  for (int x : {8, 12, 16, 20, 24}) A::rect(img, x, 8, 1, 5, A::WOOD_D);
  A::line(img, 5, 14, 8, 17, A::WOOD_D);
  A::line(img, 26, 14, 23, 17, A::WOOD_D);
  A::tri(img, {4, 7}, {28, 7}, {16, 1}, L('r'));
  A::rect(img, 4, 7, 25, 1, A::K);
  // Painted after the planks, since the opening covers columns 13 to 17 and hides the plank at 16.
  A::rect(img, 13, 8, 5, 5, C(0x2a1e18));
  A::rect(img, 14, 9, 3, 2, L('l'));
  A::rect(img, 14, 11, 3, 2, L('s'));
  A::px(img, 16, 11, A::K);
}

void oil(const Art& a, Image& img) {
  const Shades4& st = a.STONE[0];
  for (int x : {2, 8, 14}) A::rect(img, x, 20, 4, 3, st[1]);
  A::rect(img, 0, 23, 20, 9, st[1]);
  A::rect(img, 0, 25, 20, 1, st[2]);
  A::rect(img, 0, 28, 20, 1, st[2]);
  A::disc(img, 14, 12, 6.5f, A::K);
  A::disc(img, 14, 12, 5.5f, C(0x4a4458));
  A::rect(img, 9, 7, 11, 2, A::K);
  A::rect(img, 10, 8, 9, 1, C(0xe8873a));
  A::rect(img, 19, 11, 5, 2, A::K);
  A::rect(img, 20, 11, 4, 1, C(0x6b6d80));
  // The stream falls in column 24, clear of the wall that ends at column 19, down to row 28. The
  // loose drops continue it on rows 29 and 30.
  A::rect(img, 24, 13, 1, 16, C(0xe8873a));
  A::px(img, 24, 12, A::GOLD);
  rows_of(img, {{22, 29}, {24, 30}, {26, 29}}, C(0xe8873a));
  A::rect(img, 10, 18, 9, 2, L('r'));
  A::px(img, 12, 17, A::GOLD);
  A::px(img, 16, 17, C(0xe8873a));
}

void tocsin(const Art& a, Image& img) {
  ground(img);
  A::rect(img, 1, 7, 2, 23, A::WOOD_D);
  A::rect(img, 14, 7, 2, 23, A::WOOD_D);
  // The roof grows upwards, losing one column at each end per row: k = 0 runs from -1 to 17 on row
  // 6, k = 4 from 3 to 13 on row 2 in the other red letter.
  for (int k = 0; k <= 4; ++k) A::rect(img, -1 + k, 6 - k, 19 - 2 * k, 1, L(k < 4 ? 'r' : 'R'));
  A::rect(img, -1, 7, 19, 1, A::K);
  A::rect(img, 1, 8, 15, 1, A::WOOD);
  A::line(img, 3, 29, 14, 20, A::WOOD_D);
  large(img, figure_image(a, "chevalier", 0, 1), 16, 7);
  // The sword follows the enlarged figure because it crosses that figure's columns, 16 to 31, and
  // has to stay in front.
  A::rect(img, 29, 3, 1, 12, L('w'));
  A::rect(img, 30, 3, 1, 12, L('l'));
  A::rect(img, 27, 14, 5, 1, A::GOLD);
  A::rect(img, 29, 15, 2, 2, A::WOOD_D);
}

void repair(const Art& a, Image& img) {
  ground(img);
  a._stone_wall(img, 12, 12, 20, 18, 0);
  A::rect(img, 11, 11, 1, 19, A::K);
  A::rect(img, 11, 11, 13, 1, A::K);
  // Takes the top right corner out of the finished wall, columns 24 to 31 and rows 11 to 15. The
  // two dark strokes after it draw the broken edge, so they can't move before it.
  A::rect(img, 24, 11, 8, 5, A::CLEAR);
  A::rect(img, 23, 11, 1, 6, A::K);
  A::rect(img, 24, 16, 8, 1, A::K);
  rows_of(img, {{25, 18}, {29, 19}, {27, 17}}, a.STONE[0][3]);
  A::box(img, 14, 26, 7, 4, A::WOOD_D);
  A::rect(img, 15, 26, 5, 1, L('l'));
  A::px(img, 17, 25, L('l'));
  // An enlarged figure is 24 rows high, so y = 6 puts its feet on row 29, above the ground strip.
  large(img, figure_image(a, "forgeron", 0, 0), -2, 6);
}

void fortify(const Art& a, Image& img) {
  const Shades4& st = a.STONE[0];
  ground(img);
  a._stone_wall(img, 9, 5, 14, 25, 0);
  merlons(a, img, 0, {9, 15, 20}, 3, 3, 2, true);
  edge_x(img, 8, 2, 29);
  edge_x(img, 23, 2, 29);
  A::rect(img, 9, 16, 14, 1, A::K);
  A::box(img, 14, 8, 4, 6, C(0x2a1e18));
  for (int y = 17; y <= 29; ++y) {
    // The sloping foot widens downwards from 1 to 6 pixels. Multiplying before the integer
    // division keeps the steps: y = 20 gives 1 + 15 / 12 = 2, y = 29 gives 1 + 60 / 12 = 6.
    const int w = 1 + (y - 17) * 5 / 12;
    // Dividing by 3 makes stone courses of three rows, for example 18 to 20 in st[2] and 21 to 23
    // in st[1].
    const Color c = (y / 3) % 2 == 0 ? st[2] : st[1];
    A::rect(img, 8 - w, y, w, 1, c);
    A::px(img, 7 - w, y, A::K);
    A::rect(img, 24, y, w, 1, c);
    A::px(img, 24 + w, y, A::K);
  }
  // These are the last rows of the courses above, redrawn as joints. The width formula must stay
  // equal to the one in the first loop, or the joints leave the slope.
  for (int y : {20, 23, 26, 29}) {
    const int w = 1 + (y - 17) * 5 / 12;
    A::rect(img, 8 - w, y, w, 1, st[3]);
    A::rect(img, 24, y, w, 1, st[3]);
  }
  A::tri(img, {12, 18}, {20, 18}, {16, 28}, L('Y'));
  A::tri(img, {13, 19}, {19, 19}, {16, 26}, L('u'));
  A::rect(img, 16, 19, 1, 5, L('w'));
  A::rect(img, 14, 21, 5, 1, L('w'));
}

void conscript(const Art& a, Image& img) {
  A::rect(img, 0, 29, 32, 3, C(0x4a3a2a));
  A::rect(img, 0, 29, 32, 1, C(0x6a5a3a));
  A::rect(img, 1, 1, 1, 12, A::WOOD_D);
  A::box(img, 2, 1, 7, 5, a.col('Q'));
  A::rect(img, 3, 2, 5, 1, a.col('q'));
  A::px(img, 5, 4, A::GOLD);
  for (int k = 0; k < 3; ++k) {
    // The middle peasant stands one row higher than his neighbours: y is 17, 16, 17 at x = 3, 12,
    // 21.
    const int x = 3 + 9 * k, y = 17 - k % 2;
    figure(a, img, "paysan", 0, (k + 1) % 2, x, y);
    // The shaft stands in the figure's last column and is 21 rows long, from y - 9 to y + 11, so
    // its foot is level with the figure's.
    A::rect(img, x + 7, y - 9, 1, 21, A::WOOD_D);
    A::tri(img, {x + 6, y - 9}, {x + 8, y - 9}, {x + 7, y - 13}, L('l'));
    A::px(img, x + 7, y - 12, L('w'));
  }
}

void move_room(const Art& a, Image& img) {
  const Shades4& st = a.STONE[0];
  A::line(img, 9, 23, 25, 3, A::K);
  A::line(img, 10, 23, 26, 3, A::K);
  A::line(img, 9, 22, 25, 2, A::WOOD);
  A::line(img, 10, 22, 26, 2, A::WOOD_D);
  A::line(img, 13, 29, 16, 17, A::WOOD_D);
  A::disc(img, 8, 23, 6.6f, A::K);
  A::disc(img, 8, 23, 5.6f, A::WOOD);
  A::disc(img, 8, 23, 4.2f, C(0x2a2030));
  // Each offset gives a full diameter through the hub at (8, 23), so four lines make eight spokes.
  // The hub disc then covers their crossing.
  for (Pt d : {Pt{4, 0}, Pt{0, 4}, Pt{3, 3}, Pt{3, -3}})
    A::line(img, 8 - d.x, 23 - d.y, 8 + d.x, 23 + d.y, A::WOOD);
  A::disc(img, 8, 23, 1.2f, A::WOOD_D);
  A::rect(img, 26, 3, 1, 9, A::K);
  A::box(img, 20, 12, 12, 10, st[1]);
  A::rect(img, 21, 13, 10, 1, st[0]);
  A::rect(img, 24, 15, 4, 7, A::K);
  A::rect(img, 25, 16, 2, 6, L('y'));
  A::rect(img, 25, 11, 3, 1, A::K);
  A::rect(img, 0, 30, 32, 2, A::WOOD_D);
  A::rect(img, 0, 29, 32, 1, A::WOOD);
  rows_of(img, {{19, 26}, {22, 26}, {25, 26}}, L('w'));
  A::tri(img, {28, 24}, {28, 28}, {30, 26}, L('w'));
}

// The art parameter is unnamed because C and L give the colours without it. It stays in the
// signature so that the function fits Painter::paint.
void spy(const Art&, Image& img) {
  const Color cloak = C(0x3a3a56);
  A::tri(img, {1, 31}, {25, 31}, {13, 10}, A::K);
  A::tri(img, {3, 31}, {23, 31}, {13, 12}, cloak);
  A::disc(img, 13, 11, 8.0f, A::K);
  A::disc(img, 13, 11, 7.0f, cloak);
  A::disc(img, 13, 13, 4.2f, C(0x12121c));
  rows_of(img, {{11, 12}, {15, 12}}, L('y'));
  A::line(img, 13, 19, 9, 31, C(0x2a2a40));
  A::line(img, 7, 6, 10, 4, C(0x50507a));
  A::line(img, 5, 21, 2, 27, L('l'));
  A::rect(img, 5, 20, 2, 2, A::WOOD_D);
  A::box(img, 20, 14, 10, 14, L('r'));
  A::rect(img, 21, 15, 8, 1, L('R'));
  A::rect(img, 21, 26, 8, 1, L('R'));
  A::px(img, 25, 18, A::GOLD);
  A::rect(img, 24, 19, 3, 3, A::GOLD);
  A::px(img, 25, 22, A::GOLD);
  A::px(img, 25, 20, L('R'));
  A::box(img, 17, 21, 5, 4, C(0x50507a));
}

void fetch_room(const Art&, Image& img) {
  const Color paper = C(0xdce4ee), ink = C(0x3a5a9a);
  A::box(img, 4, 8, 24, 20, paper);
  A::rect(img, 5, 9, 22, 1, C(0xb8c4d8));
  A::rect(img, 3, 7, 2, 22, C(0xa8b4c8));
  A::rect(img, 27, 7, 2, 22, C(0xa8b4c8));
  A::rect(img, 8, 12, 8, 14, ink);
  // Filling the inside with paper again turns the solid ink block into a frame one pixel thick.
  A::rect(img, 9, 13, 6, 12, paper);
  rows_of(img, {{8, 11}, {11, 11}, {14, 11}}, ink);
  A::rect(img, 11, 18, 2, 3, ink);
  A::rect(img, 19, 12, 2, 12, A::WOOD);
  A::rect(img, 19, 22, 8, 2, A::WOOD);
  A::rect(img, 19, 12, 1, 12, A::WOOD_D);
  A::line(img, 22, 3, 18, 12, A::K);
  A::line(img, 22, 3, 26, 12, A::K);
  rows_of(img, {{22, 2}, {22, 3}}, A::GOLD);
}

void promote_chevalier(const Art& a, Image& img) {
  large(img, figure_image(a, "soldat", 0, 0), -1, 8);
  large(img, figure_image(a, "chevalier", 0, 0), 15, 8);
  // The arrow spans columns 13 to 19 and the figures meet between 14 and 15, so it must be drawn
  // after both.
  gold_arrow(img);
  A::line(img, 3, 1, 22, 9, A::K);
  A::line(img, 3, 2, 21, 10, L('l'));
  A::line(img, 4, 1, 22, 8, L('w'));
  A::rect(img, 3, 0, 1, 5, A::GOLD);
  A::rect(img, 0, 1, 3, 2, A::WOOD_D);
}

void promote_noble(const Art& a, Image& img) {
  large(img, figure_image(a, "marchand", 0, 0), -1, 8);
  large(img, figure_image(a, "noble", 0, 0), 15, 8);
  gold_arrow(img);
  A::rect(img, 18, 3, 12, 4, A::K);
  A::rect(img, 19, 4, 10, 2, A::GOLD);
  for (int x : {18, 23, 28}) A::rect(img, x, 0, 2, 3, A::K);
  rows_of(img, {{19, 1}, {23, 1}, {24, 1}, {28, 1}}, A::GOLD);
  A::px(img, 23, 4, L('r'));
  rows_of(img, {{20, 4}, {27, 4}}, L('u'));
}

void betray(const Art& a, Image& img) {
  const Color theirs = a.BANNER[1][1], ours = a.BANNER[0][1];
  A::rect(img, 0, 0, 9, 1, A::WOOD_D);
  A::rect(img, 1, 1, 7, 8, theirs);
  A::rect(img, 1, 1, 1, 8, A::lighten(theirs, 0.2f));
  // Notches the banner's bottom row at its middle column. This must precede the soldier, whose
  // picture starts on the same row 8 and would otherwise get a hole.
  A::px(img, 4, 8, A::CLEAR);
  A::rect(img, 3, 3, 3, 3, A::GOLD);
  large(img, figure_image(a, "soldat", 1, 0), -1, 8, true);
  A::rect(img, 23, 0, 9, 1, A::WOOD_D);
  A::rect(img, 24, 1, 7, 8, ours);
  A::rect(img, 24, 1, 1, 8, A::lighten(ours, 0.2f));
  A::px(img, 27, 8, A::CLEAR);
  A::rect(img, 26, 3, 3, 3, A::GOLD);
  large(img, figure_image(a, "soldat", 0, 1), 15, 8);
  gold_arrow(img);
  A::rect(img, 19, 10, 1, 3, A::GOLD);
  A::px(img, 20, 11, A::GOLD);
}

// Pairs a key with its painter as a plain function pointer, so the table can be constexpr.
struct Painter {
  std::string_view key;
  void (*paint)(const Art&, Image&);
};

// A new icon needs its function above and a row here. Keys should be unique, as the search stops
// at the first match.
constexpr Painter DEFENCE[] = {
    {"bless", bless},
    {"shieldwall", shieldwall},
    {"sally", sally},
    {"pray", pray},
    {"underpin", underpin},
    {"hourds", hourds},
    {"oil", oil},
    {"tocsin", tocsin},
    {"repair", repair},
    {"fortify", fortify},
    {"conscript", conscript},
    {"move_room", move_room},
    {"spy", spy},
    {"fetch_room", fetch_room},
    {"promote_chevalier", promote_chevalier},
    {"promote_noble", promote_noble},
    {"betray", betray},
};

}  // namespace

// Returns whether the key was found. An unknown key leaves img untouched, so the caller can try
// another table or a fallback.
bool paint_defence(const Art& art, std::string_view key, Image& img) {
  for (const Painter& p : DEFENCE)
    if (p.key == key) {
      p.paint(art, img);
      return true;
    }
  return false;
}

}  // namespace vorlanes::spell
