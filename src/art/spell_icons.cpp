// Spell-card icons, 32 × 32 on a transparent ground: the cache, and the pictures of the
// attack spells.
#include <cmath>
#include <numbers>

#include "art/spell_paint.h"

namespace vorlanes {

namespace spell {

namespace {

using A = Art;

// Paints icons from hand-placed shapes, back to front, so the order of statements is the order of
// depth. Black shapes slightly larger than the coloured ones that follow them remain visible as
// outlines. spell_tex gives _cached a key and a call to _spell_image, which starts from a new
// image and tries paint_attack. That function searches the ATTACK table by effect name and runs
// the painter it finds; when there is none, the image goes on to paint_defence. Painters receive
// the Art for its stone, colours and figures, and leave their result only in the image.
void fire(const Art&, Image& img) {
  const Color sparks[5] = {L('R'), L('r'), L('o'), L('o'), A::GOLD};
  // The trail runs from 4, 4 to 16, 16 with radii growing from 1.0 to 3.4. Its last disc reaches
  // under the fireball drawn next.
  for (int i = 0; i < 5; ++i)
    A::disc(img, static_cast<float>(4 + 3 * i), static_cast<float>(4 + 3 * i),
            1.0f + 0.6f * static_cast<float>(i), sparks[i]);
  A::disc(img, 21, 21, 8.5f, A::K);
  A::disc(img, 21, 21, 7.5f, L('r'));
  A::disc(img, 21, 21, 5.5f, L('o'));
  // Centred one pixel up and left of the larger discs, so the bright core sits off centre towards
  // the trail.
  A::disc(img, 20, 20, 3.0f, A::GOLD);
  A::px(img, 19, 19, L('w'));
}

void sape(const Art& a, Image& img) {
  a._stone_wall(img, 0, 0, 32, 12, 1);
  A::rect(img, 0, 12, 32, 1, A::K);
  A::rect(img, 0, 13, 32, 19, C(0x5a3e2a));
  // Plain arithmetic scatters the specks the same way each time: i = 4 gives x 31, y 17. As 7 and
  // 32 share no factor, no two of the 14 fall in one column. The tunnel painted next hides those
  // inside it.
  for (int i = 0; i < 14; ++i) A::px(img, (7 * i + 3) % 32, 14 + (5 * i) % 17, C(0x6e4e34));
  A::rect(img, 2, 18, 28, 10, C(0x1e1410));
  A::rect(img, 2, 16, 28, 2, A::WOOD_D);
  A::rect(img, 2, 16, 28, 1, A::WOOD);
  for (int x : {3, 15, 27}) {
    A::rect(img, x, 18, 2, 10, A::WOOD);
    A::rect(img, x + 1, 18, 1, 10, A::WOOD_D);
  }
  A::rect(img, 2, 28, 28, 1, C(0x3a2a1e));
  // The crack starts on the black line under the wall, row 12, and climbs to the top edge of the
  // icon.
  polyline(img, {{16, 12}, {13, 8}, {17, 4}, {15, 0}}, A::K);
  A::px(img, 14, 9, A::K);
  A::line(img, 6, 27, 11, 20, A::WOOD);
  A::line(img, 7, 27, 12, 20, A::WOOD_D);
  polyline(img, {{9, 19}, {13, 20}, {14, 23}}, L('l'));
  A::px(img, 9, 20, L('g'));
  A::tri(img, {18, 28}, {26, 28}, {22, 24}, C(0x7a5a3e));
}

void rain(const Art& a, Image& img) {
  a._stone_wall(img, 0, 24, 32, 8, 1);
  // The 4 and 20 add up to 24, the wall's top row, and the matching pair does the same in the
  // other icons with merlons. Moving a wall therefore means changing its merlons too.
  merlons(a, img, 1, {0, 8, 16, 24}, 5, 4, 20, true);
  A::rect(img, 0, 24, 32, 1, A::K);
  for (Pt t : {Pt{3, 0}, Pt{13, 3}, Pt{23, 0}}) {
    const int x = t.x, y = t.y;
    // The black line lies one column to the right of the shaft and comes first, so it remains as a
    // dark edge beside the wood.
    A::line(img, x + 1, y, x + 6, y + 10, A::K);
    A::line(img, x, y, x + 5, y + 10, A::WOOD);
    A::tri(img, {x + 3, y + 10}, {x + 7, y + 9}, {x + 7, y + 14}, A::K);
    A::rect(img, x + 5, y + 10, 2, 2, L('l'));
    A::px(img, x + 6, y + 12, L('w'));
    rows_of(img, {{x - 1, y}, {x - 1, y + 1}, {x + 1, y - 1}, {x + 2, y - 1}}, L('w'));
  }
  // These arrows end on rows 21 and 22, across the battlements, so they must follow the merlons.
  for (Pt t : {Pt{8, 15}, Pt{20, 16}}) {
    A::line(img, t.x, t.y, t.x + 3, t.y + 6, A::WOOD);
    A::px(img, t.x - 1, t.y, L('w'));
    A::px(img, t.x + 1, t.y - 1, L('w'));
  }
}

void plague(const Art&, Image& img) {
  for (Pt p : {Pt{3, 9}, Pt{27, 5}, Pt{2, 22}, Pt{29, 17}}) {
    A::disc(img, static_cast<float>(p.x), static_cast<float>(p.y), 3.0f, C(0x3e6a2a));
    A::disc(img, static_cast<float>(p.x - 1), static_cast<float>(p.y - 1), 1.6f, C(0x5a8a3a));
  }
  const Color robe = C(0x2a2430);
  A::rect(img, 6, 11, 13, 20, A::K);
  A::rect(img, 7, 12, 11, 18, robe);
  // The wide lower part of the coat starts on row 22 in black and in robe colour alike. The robe
  // rectangle therefore wipes out the black along that row, and the two parts join without a line
  // between them.
  A::rect(img, 5, 22, 15, 9, A::K);
  A::rect(img, 6, 22, 13, 8, robe);
  for (int x : {9, 13, 16}) A::rect(img, x, 14, 1, 16, C(0x413a4c));
  A::rect(img, 5, 30, 15, 1, A::K);
  A::box(img, 9, 5, 7, 7, C(0xe8dcc0));
  // The black triangle reaches x 24 and the pale one only 22, which leaves a dark tip.
  A::tri(img, {15, 6}, {15, 11}, {24, 11}, A::K);
  A::tri(img, {15, 7}, {15, 10}, {22, 10}, C(0xe8dcc0));
  A::rect(img, 16, 10, 5, 1, C(0xb8a888));
  A::rect(img, 12, 7, 3, 2, A::K);
  A::px(img, 13, 7, C(0x8ae07a));
  A::rect(img, 6, 4, 13, 2, A::K);
  A::rect(img, 8, 0, 9, 5, A::K);
  A::rect(img, 9, 1, 7, 3, C(0x2e2a36));
  A::rect(img, 9, 3, 7, 1, C(0x5a4a3a));
  A::line(img, 20, 14, 23, 30, A::WOOD_D);
  A::rect(img, 18, 14, 3, 2, A::K);
  A::rect(img, 25, 27, 5, 3, A::K);
  A::rect(img, 26, 27, 3, 2, L('g'));
  A::rect(img, 29, 28, 2, 1, A::K);
  A::px(img, 31, 28, C(0xe8a0a0));
  A::px(img, 29, 27, C(0xe8a0a0));
  A::px(img, 27, 26, A::K);
  A::line(img, 24, 29, 21, 30, C(0xc08080));
}

void volley(const Art& a, Image& img) {
  a._stone_wall(img, 21, 12, 11, 20, 1);
  merlons(a, img, 1, {21, 26}, 3, 4, 8, true);
  // The last merlon has its own call with a width of 2, because only columns 30 and 31 are left
  // before the icon's edge.
  merlons(a, img, 1, {30}, 2, 4, 8, true);
  edge_x(img, 20, 8, 31);
  ground(img, 0, 20);
  // Gives the point a fraction t of the way from a to b, rounded to whole pixels. Inside the
  // lambda, a is a point and hides the Art of the same name.
  auto along = [](Pt a, Pt b, double t) {
    return Pt{nearest(a.x + (b.x - a.x) * t), nearest(a.y + (b.y - a.y) * t)};
  };
  const Pt l0 = {9, 31}, l1 = {18, 9}, r0 = {13, 31}, r1 = {21, 10};
  // Nine rungs join the two rails at equal fractions: i = 4 runs from 12.6, 22.2 to 16.2, 22.6
  // before rounding. Dividing by 10.0 matters, since integer division would give 0 for all of
  // them. The rails come afterwards and cover the ends of the rungs.
  for (int i = 1; i <= 9; ++i) {
    const Pt a = along(l0, l1, i / 10.0), b = along(r0, r1, i / 10.0);
    A::line(img, a.x, a.y, b.x, b.y, A::WOOD);
  }
  A::line(img, l0.x, l0.y, l1.x, l1.y, A::WOOD_D);
  A::line(img, r0.x, r0.y, r1.x, r1.y, A::WOOD_D);
  figure(a, img, "soldat", 0, 1, 14, 2);
  A::rect(img, 6, 2, 1, 17, A::WOOD_D);
  A::box(img, 0, 2, 6, 6, a.col('Q'));
  A::rect(img, 1, 3, 4, 1, a.col('q'));
  rows_of(img, {{2, 5}, {3, 5}}, A::GOLD);
  figure(a, img, "soldat", 0, 0, -1, 18);
}

void blaze(const Art& a, Image& img) {
  a._stone_wall(img, 8, 9, 16, 22, 1);
  // The wall fills columns 8 to 23, so its edges go on 7 and 24, just outside the stone.
  edge_x(img, 7, 9, 30);
  edge_x(img, 24, 9, 30);
  A::rect(img, 8, 19, 16, 1, A::K);
  A::rect(img, 13, 11, 6, 6, A::K);
  A::rect(img, 14, 12, 4, 5, L('o'));
  A::rect(img, 15, 13, 2, 3, A::GOLD);
  A::rect(img, 13, 22, 6, 6, A::K);
  A::rect(img, 14, 25, 4, 3, L('r'));
  // The triangle's base shares row 25 with the top of the red rectangle, so the two form one flame
  // without a gap.
  A::tri(img, {14, 25}, {18, 25}, {16, 21}, L('o'));
  A::px(img, 16, 23, A::GOLD);
  for (int x0 : {6, 9, 12, 15, 18, 21}) {
    flame(img, x0, 10, 3, 5, L('r'), L('o'));
    A::px(img, x0 + 2, 7, A::GOLD);
  }
  A::px(img, 10, 21, L('o'));
  A::px(img, 21, 24, L('o'));
}

void turncoat(const Art& a, Image& img) {
  a._stone_wall(img, 4, 10, 14, 20, 1);
  edge_x(img, 3, 10, 29);
  edge_x(img, 18, 10, 29);
  merlons(a, img, 1, {4, 9, 14}, 4, 3, 7, true);
  A::rect(img, 8, 16, 6, 9, A::K);
  A::rect(img, 9, 17, 4, 8, C(0x2a2238));
  A::disc(img, 11, 19, 1.6f, C(0x5a4a6a));
  A::rect(img, 10, 21, 3, 4, C(0x5a4a6a));
  A::px(img, 11, 19, C(0xc45ab3));
  // Traces the upper half of a circle of radius 6 around 23, 9, from 29, 9 over 23, 3 to 17, 9;
  // the minus sign is needed because y grows downwards. Steps of a 24th of the half circle are
  // about 0.8 pixel long, short enough to leave no holes. The local a hides the Art here.
  for (int k = 0; k <= 24; ++k) {
    const double a = std::numbers::pi * k / 24;
    A::px(img, nearest(23 + 6 * std::cos(a)), nearest(9 - 6 * std::sin(a)), A::GOLD);
  }
  A::rect(img, 29, 10, 2, 2, L('w'));
  A::rect(img, 16, 9, 3, 1, L('l'));
  A::rect(img, 17, 10, 1, 2, L('l'));
  ground(img);
}

void coalition(const Art& a, Image& img) {
  const Shades4& st = a.STONE[0];
  a._stone_wall(img, 18, 8, 12, 22, 0);
  edge_x(img, 17, 8, 29);
  edge_x(img, 30, 8, 29);
  merlons(a, img, 0, {18, 22, 26}, 3, 2, 6, true);
  polyline(img, {{24, 8}, {22, 14}, {25, 20}}, A::K);
  for (Pt p : {Pt{19, 1}, Pt{24, 0}, Pt{28, 3}, Pt{22, 3}}) {
    A::rect(img, p.x, p.y, 2, 2, st[0]);
    A::px(img, p.x + 1, p.y + 1, st[1]);
  }
  ground(img);
  const Color cloth[3] = {C(0xc8323c), C(0x5ad2b4), C(0xf0a050)};
  // Flags step five columns right and two rows down. The pole's height of 30 - y makes up for the
  // lower start, so all three end on row 29.
  for (int i = 0; i < 3; ++i) {
    const int x = 2 + 5 * i, y = 12 + 2 * i;
    A::rect(img, x, y, 1, 30 - y, A::WOOD_D);
    A::px(img, x, y - 1, A::GOLD);
    A::rect(img, x + 1, y, 4, 5, cloth[i]);
    A::rect(img, x + 1, y + 4, 4, 1, A::darken(cloth[i], 0.45f));
    A::px(img, x + 4, y + 5, A::darken(cloth[i], 0.45f));
  }
}

void desert(const Art& a, Image& img) {
  a._stone_wall(img, 0, 2, 12, 28, 1);
  edge_x(img, 12, 2, 29);
  A::rect(img, 3, 12, 6, 18, A::K);
  A::rect(img, 4, 10, 4, 2, A::K);
  A::rect(img, 4, 13, 4, 17, C(0x2a1e18));
  // The door leaf comes after the opening and covers its right edge at x 8, so it appears to stand
  // open beside it.
  A::rect(img, 8, 12, 3, 18, A::WOOD_D);
  A::rect(img, 9, 13, 1, 16, A::WOOD);
  ground(img);
  A::line(img, 11, 29, 24, 28, A::WOOD_D);
  A::rect(img, 25, 27, 2, 2, L('l'));
  large(img, rows_image(a, spearless_rows(), Art::person_def("soldat").L, 1, 1), 14, 6);
  // The pole crosses in front of the soldier, and the discs that follow cover its upper end at 14,
  // 6.
  A::line(img, 20, 15, 14, 6, A::WOOD_D);
  A::disc(img, 13, 7, 3.4f, A::K);
  A::disc(img, 13, 7, 2.5f, C(0xc8b48a));
  A::px(img, 12, 6, C(0xeadcb4));
  A::px(img, 14, 8, C(0x8a6a4a));
  A::rect(img, 12, 3, 3, 1, A::K);
  A::px(img, 11, 2, A::K);
  A::px(img, 15, 2, A::K);
}

void sabotage(const Art&, Image& img) {
  const Color iron = C(0x8a8ca6);
  // Eight teeth sit 45 degrees apart on a circle of radius 9: k = 1 gives offsets of 6.36, rounded
  // to 6, so its centre is 18, 23. They come before the wheel, whose black disc of radius 8 hides
  // their inner parts.
  for (int k = 0; k < 8; ++k) {
    const double a = std::numbers::pi / 4 * k;
    const int cx = 12 + nearest(9 * std::cos(a)), cy = 17 + nearest(9 * std::sin(a));
    A::rect(img, cx - 2, cy - 2, 4, 4, A::K);
    A::rect(img, cx - 1, cy - 1, 2, 2, iron);
  }
  // The discs shrink from one to the next to leave rings for rim, plate and hub. In the reverse
  // order the largest would cover the rest.
  A::disc(img, 12, 17, 8.0f, A::K);
  A::disc(img, 12, 17, 7.0f, iron);
  A::disc(img, 12, 17, 4.6f, C(0x5a5c74));
  A::disc(img, 12, 17, 2.4f, A::K);
  A::disc(img, 12, 17, 1.4f, iron);
  rows_of(img, {{8, 12}, {9, 13}, {10, 14}}, L('w'));
  polyline(img, {{12, 8}, {14, 12}, {11, 15}}, A::K);
  A::tri(img, {30, 3}, {31, 9}, {17, 10}, A::K);
  A::tri(img, {29, 4}, {30, 8}, {19, 9}, A::WOOD);
  A::line(img, 21, 8, 29, 7, A::WOOD_D);
  A::line(img, 19, 29, 26, 15, A::K);
  A::line(img, 20, 29, 27, 15, A::WOOD_D);
  // The head comes after the handle and covers its top end on row 15.
  A::box(img, 23, 11, 9, 5, L('l'));
  A::rect(img, 24, 12, 7, 1, L('w'));
}

void revenge(const Art& a, Image& img) {
  // The low wall on the left uses stone 0 and the high one on the right stone 1, which tells the
  // two sides apart. The orange pixels below trace the shot from the first to the second.
  a._stone_wall(img, 1, 19, 10, 12, 0);
  merlons(a, img, 0, {1, 5, 9}, 2, 3, 16, false);
  edge_x(img, 11, 16, 30);
  A::rect(img, 5, 23, 2, 4, A::K);
  A::rect(img, 3, 7, 1, 10, A::WOOD_D);
  A::box(img, 4, 7, 6, 4, a.col('Q'));
  A::rect(img, 5, 8, 4, 1, a.col('q'));
  a._stone_wall(img, 22, 4, 10, 27, 1);
  merlons(a, img, 1, {22, 26, 30}, 2, 3, 1, false);
  edge_x(img, 21, 1, 30);
  A::rect(img, 0, 31, 32, 1, A::K);
  rows_of(img, {{10, 14}, {11, 11}, {13, 8}, {15, 6}, {17, 6}}, L('o'));
  A::disc(img, 19, 9, 2.6f, A::K);
  A::disc(img, 19, 9, 1.8f, L('o'));
  A::px(img, 19, 8, L('Y'));
  rows_of(img, {{24, 6}, {25, 9}, {24, 12}}, L('w'));
  rows_of(img, {{23, 8}, {24, 9}, {23, 10}}, L('Y'));
  // Drawn last, so the crack runs over the stones and the flash pixels around the point of impact.
  polyline(img, {{23, 10}, {26, 14}, {25, 18}, {28, 22}}, A::K);
}

void greek(const Art& a, Image& img) {
  a._stone_wall(img, 15, 6, 17, 26, 1);
  edge_x(img, 14, 6, 31);
  A::rect(img, 20, 15, 6, 7, A::K);
  A::rect(img, 21, 16, 4, 5, C(0x2a5a2a));
  A::rect(img, 22, 18, 2, 3, C(0x8ae07a));
  for (int k = 0; k <= 5; ++k) {
    // 7 * k % 6 equals k for k below 6, so the tongues grow by one from 9 to 14. The bright pixel
    // is about halfway up: h / 2 is 4 for h = 9, which puts it on row 27.
    const int x0 = 14 + 3 * k, h = 9 + (7 * k) % 6;
    flame(img, x0, 31, 31 - h, 34 - h, C(0x2e8a3a), C(0x4ac05a));
    A::px(img, x0 + 2, 31 - h / 2, C(0xb8f070));
  }
  for (Pt c : {Pt{17, 13}, Pt{28, 11}, Pt{25, 9}}) {
    A::tri(img, {c.x - 2, c.y + 3}, {c.x + 2, c.y + 3}, {c.x, c.y - 2}, C(0x4ac05a));
    A::px(img, c.x, c.y + 1, C(0xb8f070));
  }
  rows_of(img, {{1, 20}, {3, 16}, {5, 13}}, C(0x8ae07a, 0.7f));
  A::disc(img, 8, 10, 3.6f, A::K);
  A::disc(img, 8, 10, 2.7f, C(0xa8743e));
  A::px(img, 7, 9, C(0xd8a868));
  A::rect(img, 7, 13, 3, 1, C(0x6a4028));
  A::line(img, 9, 6, 11, 4, A::WOOD_D);
  A::px(img, 11, 3, L('Y'));
  A::px(img, 12, 3, C(0xb8f070));
}

void army(const Art&, Image& img) {
  A::rect(img, 2, 1, 1, 20, A::WOOD_D);
  A::box(img, 3, 2, 11, 8, L('u'));
  A::rect(img, 4, 3, 9, 1, C(0x5a8ae6));
  A::rect(img, 6, 6, 5, 2, A::GOLD);
  rows_of(img, {{6, 5}, {8, 5}, {10, 5}}, A::GOLD);
  // Four soldiers stand six columns apart, every second one a row lower. The last starts at x 27,
  // and its five-wide body and its spear end exactly on column 31, so there is no room for a wider
  // step.
  for (int k = 0; k < 4; ++k) {
    const int x = 9 + 6 * k, y = 14 + k % 2;
    A::line(img, x + 4, y - 9, x + 4, y + 13, A::WOOD_D);
    A::px(img, x + 4, y - 10, L('w'));
    A::px(img, x + 4, y - 11, L('l'));
    A::disc(img, static_cast<float>(x + 2), static_cast<float>(y + 1), 2.4f, A::K);
    A::rect(img, x + 1, y - 1, 3, 2, L('l'));
    A::px(img, x + 2, y + 2, C(0xf0c8a0));
    A::box(img, x, y + 4, 5, 6, L('r'));
    A::rect(img, x + 1, y + 6, 3, 1, A::GOLD);
    A::rect(img, x + 1, y + 10, 1, 4, L('d'));
    A::rect(img, x + 3, y + 10, 1, 4, L('d'));
  }
  // Row 29 lies directly under the feet of the lower soldiers, whose legs end on row 28.
  A::rect(img, 0, 29, 32, 1, A::K);
}

void order(const Art& a, Image& img) {
  ground(img);
  a._stone_wall(img, 19, 10, 13, 20, 0);
  merlons(a, img, 0, {19, 24, 29}, 3, 3, 7, true);
  edge_x(img, 18, 7, 29);
  A::box(img, 23, 15, 7, 8, C(0x2a1e18));
  A::rect(img, 25, 16, 3, 1, L('l'));
  A::rect(img, 25, 17, 3, 2, L('s'));
  A::px(img, 27, 17, A::K);
  A::rect(img, 28, 16, 1, 5, A::WOOD);
  // Placed from x -2, so part of the figure's image lies beyond the left edge of the icon. It
  // comes after the wall and gate, and the gold disc after it.
  large(img, figure_image(a, "roi", 0, 0), -2, 6);
  A::disc(img, 13, 5, 2.0f, A::K);
  A::disc(img, 13, 5, 1.2f, A::GOLD);
  A::px(img, 12, 4, L('Y'));
}

void warcry(const Art& a, Image& img) {
  A::rect(img, 2, 0, 1, 14, A::WOOD_D);
  A::box(img, 3, 0, 9, 6, a.col('Q'));
  A::rect(img, 4, 1, 7, 1, a.col('q'));
  rows_of(img, {{6, 3}, {7, 3}}, A::GOLD);
  large(img, rows_image(a, spearless_rows(), Art::person_def("soldat").L, 0, 0), 0, 8);
  // The horn follows the soldier so that it lies in front of him, with its narrow end at x 12.
  A::tri(img, {12, 17}, {23, 11}, {23, 21}, A::K);
  A::tri(img, {13, 17}, {22, 12}, {22, 20}, C(0xeadcb4));
  A::line(img, 14, 16, 22, 13, C(0xfff6d8));
  A::rect(img, 17, 14, 1, 6, A::GOLD);
  A::rect(img, 21, 12, 1, 9, A::GOLD);
  A::rect(img, 12, 20, 6, 1, A::K);
  A::rect(img, 12, 21, 3, 1, L('s'));
  // Three sound lines grow with distance from the horn: 7, 11 and 15 pixels tall at x 25, 28 and
  // 31, all centred on row 16. The last already stands on the icon's final column.
  for (int k = 0; k < 3; ++k) A::line(img, 25 + 3 * k, 13 - 2 * k, 25 + 3 * k, 19 + 2 * k, L('o'));
}

void assassin(const Art&, Image& img) {
  // The points of the crown reach down to row 21, and the band drawn next starts on row 20 and
  // hides where they join.
  for (int x : {4, 12, 20}) {
    A::tri(img, {x, 21}, {x + 8, 21}, {x + 4, 11}, A::K);
    A::tri(img, {x + 2, 21}, {x + 6, 21}, {x + 4, 13}, A::GOLD);
    A::disc(img, static_cast<float>(x + 4), 11, 1.2f, C(0xfff0a0));
  }
  A::box(img, 5, 20, 22, 8, A::GOLD);
  A::rect(img, 6, 25, 20, 1, L('Y'));
  A::rect(img, 6, 21, 20, 1, C(0xfff0a0));
  A::rect(img, 8, 22, 2, 2, L('u'));
  A::rect(img, 22, 22, 2, 2, L('u'));
  A::disc(img, 16, 2, 1.6f, A::GOLD);
  A::box(img, 15, 3, 3, 5, A::WOOD_D);
  A::box(img, 11, 7, 11, 3, A::GOLD);
  // The blade comes after the crown so that it cuts across it. Its black backing is three wide,
  // but the white and grey columns cover two of them on rows 11 to 20, so only the left edge stays
  // dark there.
  A::rect(img, 15, 10, 3, 13, A::K);
  A::rect(img, 16, 10, 1, 12, L('w'));
  A::rect(img, 17, 11, 1, 10, L('l'));
  A::px(img, 14, 22, L('r'));
  A::px(img, 18, 23, L('r'));
  A::rect(img, 15, 23, 3, 2, L('R'));
  A::rect(img, 18, 24, 1, 3, L('r'));
}

void ultimatum(const Art&, Image& img) {
  const Color white = C(0xf2eee0), grey = C(0xe0d8c4);
  A::disc(img, 15, 19, 7.5f, A::K);
  A::disc(img, 15, 19, 6.5f, white);
  A::rect(img, 6, 13, 4, 7, A::K);
  A::rect(img, 7, 14, 2, 5, grey);
  A::rect(img, 13, 17, 5, 1, A::K);
  A::rect(img, 12, 18, 7, 3, A::K);
  A::rect(img, 13, 21, 4, 1, A::K);
  A::rect(img, 13, 18, 5, 2, grey);
  A::rect(img, 14, 20, 2, 1, grey);
  A::px(img, 12, 21, A::K);
  A::px(img, 11, 20, C(0xd8d0bc));
  // The head overlaps the body by a little, as its centre is about 11 pixels away and the two
  // outlines have radii of 4.5 and 7.5. Drawn second, its outline separates the two.
  A::disc(img, 23, 11, 4.5f, A::K);
  A::disc(img, 23, 11, 3.5f, white);
  A::rect(img, 27, 11, 3, 2, A::K);
  A::rect(img, 27, 11, 2, 1, A::GOLD);
  A::px(img, 25, 14, L('r'));
  A::px(img, 24, 10, A::K);
  A::rect(img, 20, 5, 6, 3, A::K);
  A::rect(img, 21, 5, 4, 2, A::GOLD);
  rows_of(img, {{20, 4}, {23, 3}, {25, 4}}, A::GOLD);
  A::line(img, 13, 26, 11, 30, C(0xe8873a));
  A::line(img, 17, 26, 19, 30, C(0xe8873a));
  rows_of(img, {{18, 5}, {17, 7}}, L('w'));
  A::box(img, 1, 3, 7, 4, C(0x8a8ca0));
  A::rect(img, 8, 4, 4, 1, A::K);
  A::line(img, 2, 9, 6, 10, C(0x6a6c80));
}

void trebuchet(const Art& a, Image& img) {
  ground(img, 0, 32, 30, 2, C(0x6b4a3a), C(0x7a5a44));
  a._stone_wall(img, 25, 14, 7, 16, 1);
  edge_x(img, 24, 14, 29);
  merlons(a, img, 1, {25, 28, 31}, 2, 2, 12, false);
  A::rect(img, 27, 19, 3, 4, A::K);
  A::rect(img, 28, 20, 1, 3, L('o'));
  A::rect(img, 26, 10, 5, 1, A::GOLD);
  rows_of(img, {{26, 9}, {28, 8}, {28, 9}, {30, 9}}, A::GOLD);
  A::px(img, 28, 10, L('R'));
  // The two legs meet at 11, 12 and stand on row 26, where the beam drawn after them covers their
  // feet.
  A::line(img, 5, 26, 11, 12, A::WOOD_D);
  A::line(img, 17, 26, 11, 12, A::WOOD_D);
  A::rect(img, 8, 20, 7, 1, A::WOOD_D);
  A::box(img, 1, 26, 20, 3, A::WOOD);
  // Wheels come after the beam and overlap its lower edge, so they sit in front of it.
  for (int x : {4, 17}) {
    A::disc(img, static_cast<float>(x), 29, 2.5f, A::K);
    A::disc(img, static_cast<float>(x), 29, 1.5f, A::WOOD_D);
    A::px(img, x, 29, A::WOOD);
  }
}

void revolt(const Art&, Image& img) {
  for (int i = 0; i < 8; ++i) {
    // 5 * i % 6 steps backwards through its values, so the heights run 7, 12, 11, 10, 9, 8, 7, 12.
    // This looks uneven but is the same every time.
    const int x0 = 1 + 4 * i, h = 7 + (5 * i) % 6;
    flame(img, x0, 31, 31 - h, 31 - h / 2, L('o'), A::GOLD);
  }
  A::line(img, 6, 29, 22, 5, A::K);
  A::line(img, 7, 29, 23, 5, A::WOOD);
  // Three tines with the same slant leave the crossbar at x 19, 22 and 25; the bar on row 6 comes
  // afterwards and covers where they start.
  for (int dx : {-3, 0, 3}) A::line(img, 22 + dx, 6, 25 + dx, 1, L('l'));
  A::rect(img, 19, 6, 8, 1, L('g'));
  A::line(img, 26, 29, 10, 8, A::K);
  A::line(img, 25, 29, 9, 8, A::WOOD_D);
  A::disc(img, 9, 6, 3.4f, L('o'));
  A::disc(img, 9, 5, 2.0f, A::GOLD);
  A::px(img, 9, 2, L('o'));
  A::px(img, 8, 1, A::GOLD);
}

void steal(const Art& a, Image& img) {
  ground(img);
  A::box(img, 1, 21, 11, 9, A::WOOD);
  A::rect(img, 1, 25, 11, 1, A::K);
  A::rect(img, 5, 24, 3, 3, L('l'));
  A::box(img, 0, 15, 11, 5, A::WOOD_D);
  A::rect(img, 1, 16, 9, 1, L('M'));
  // The open lid ends on row 19 and the chest starts on 21. The coins come after both and fill the
  // gap between them.
  for (Pt c : {Pt{3, 21}, Pt{6, 20}, Pt{9, 21}}) {
    A::disc(img, static_cast<float>(c.x), static_cast<float>(c.y), 1.8f, A::K);
    A::px(img, c.x, c.y, A::GOLD);
    A::px(img, c.x - 1, c.y, A::GOLD);
  }
  // One letter stands for one pixel, and every row has eight, so a changed row should keep that
  // length. Being static, the strings are built on the first call only.
  static const std::array<std::string, 10> thief = {"........", "...kkk..", "..kkkkk.", "..kkkkk.",
                                                    "..sssss.", "..mmmm..", ".mmMmms.", ".mmMmm..",
                                                    "..mMmm..", "..bbbb.."};
  large(img, rows_image(a, thief, 'b', 0, 1), 12, 6);
  A::px(img, 20, 12, L('w'));
  A::px(img, 24, 12, L('w'));
  A::disc(img, 14, 12, 5.5f, A::K);
  A::disc(img, 14, 12, 4.6f, L('M'));
  A::disc(img, 13, 11, 2.0f, C(0xc89a5e));
  A::rect(img, 17, 8, 3, 2, A::K);
  A::px(img, 11, 16, A::GOLD);
  A::px(img, 12, 16, L('Y'));
}

void ram(const Art&, Image& img) {
  A::rect(img, 2, 12, 22, 7, A::K);
  A::rect(img, 3, 13, 20, 5, A::WOOD);
  A::rect(img, 3, 13, 20, 1, L('M'));
  A::rect(img, 3, 17, 20, 1, A::WOOD_D);
  // The head starts at x 22 and covers the last columns of the beam, so the beam has to be drawn
  // first.
  A::box(img, 22, 10, 9, 11, L('l'));
  A::rect(img, 23, 11, 2, 9, L('w'));
  A::rect(img, 29, 11, 1, 9, L('g'));
  for (int x : {7, 18}) {
    A::disc(img, static_cast<float>(x), 24, 4.2f, A::K);
    A::disc(img, static_cast<float>(x), 24, 3.2f, A::WOOD_D);
    A::px(img, x, 24, L('Y'));
  }
  A::line(img, 4, 12, 9, 4, A::WOOD_D);
  A::line(img, 20, 12, 15, 4, A::WOOD_D);
  A::rect(img, 8, 3, 9, 2, A::WOOD_D);
}

void quake(const Art& a, Image& img) {
  A::rect(img, 0, 27, 32, 5, C(0x7a5a44));
  A::rect(img, 0, 30, 32, 2, C(0x6b4a3a));
  A::rect(img, 0, 27, 32, 1, L('G'));
  a._stone_wall(img, 4, 9, 24, 18, 1);
  merlons(a, img, 1, {4, 10, 16, 22}, 4, 3, 6, true);
  edge_x(img, 3, 9, 26);
  edge_x(img, 28, 9, 26);
  A::rect(img, 17, 18, 6, 9, A::K);
  A::rect(img, 18, 17, 4, 1, A::K);
  A::rect(img, 8, 13, 2, 3, A::K);
  A::rect(img, 23, 12, 2, 3, A::K);
  static constexpr Pt crack[7] = {{12, 31}, {10, 28}, {13, 24}, {10, 20},
                                  {13, 15}, {11, 11}, {13, 7}};
  // Seven points make six segments, hence the test on i + 1. The second line, one column to the
  // right, makes the crack two pixels wide.
  for (int i = 0; i + 1 < 7; ++i) {
    A::line(img, crack[i].x, crack[i].y, crack[i + 1].x, crack[i + 1].y, A::K);
    A::line(img, crack[i].x + 1, crack[i].y, crack[i + 1].x + 1, crack[i + 1].y, A::K);
  }
  // Uses the transparent colour on columns 10 to 13 above the wall, where a merlon and the top of
  // the crack lie. It has to follow both, or they would be painted over it.
  A::rect(img, 10, 6, 4, 3, A::CLEAR);
  A::box(img, 0, 24, 4, 3, a.STONE[1][1]);
  A::box(img, 27, 25, 4, 2, a.STONE[1][2]);
  for (Pt p : {Pt{1, 11}, Pt{1, 18}, Pt{30, 13}, Pt{30, 20}}) A::rect(img, p.x, p.y, 1, 4, L('w'));
}

void dragon(const Art&, Image& img) {
  A::disc(img, 10, 14, 7.5f, A::K);
  A::disc(img, 10, 14, 6.5f, L('R'));
  A::rect(img, 12, 11, 12, 9, A::K);
  A::rect(img, 12, 12, 11, 7, L('R'));
  A::rect(img, 12, 17, 11, 2, L('r'));
  for (int hx : {5, 10}) {
    // The black line lies one column to the left of the coloured one, which gives the horn a dark
    // edge on that side.
    A::line(img, hx, 8, hx - 3, 1, A::K);
    A::line(img, hx + 1, 8, hx - 2, 1, L('h'));
  }
  A::rect(img, 9, 11, 3, 2, A::GOLD);
  A::px(img, 10, 11, A::K);
  A::rect(img, 21, 13, 2, 1, A::K);
  // The breath widens as it leaves the mouth: radii of 1.5, 2.0, 2.5 and 3.0 while the colour goes
  // from gold to red. The last disc, centred on x 30, runs past the right edge of the icon.
  A::disc(img, 24, 17, 1.5f, A::GOLD);
  A::disc(img, 26, 18, 2.0f, L('o'));
  A::disc(img, 28, 17, 2.5f, L('o'));
  A::disc(img, 30, 18, 3.0f, L('r'));
  rows_of(img, {{14, 19}, {17, 19}, {20, 19}}, L('w'));
}

// Pairs an effect name with the function that paints it; the signature is shared by all painters
// so that they fit one table.
struct Painter {
  std::string_view key;
  void (*paint)(const Art&, Image&);
};

// Searched from the top, so a repeated name would only ever reach its first row. A new attack
// picture needs a row here, or the effect falls through to the defence painters.
constexpr Painter ATTACK[] = {
    {"fire", fire},         {"sape", sape},           {"rain", rain},
    {"plague", plague},     {"volley", volley},       {"blaze", blaze},
    {"turncoat", turncoat}, {"coalition", coalition}, {"desert", desert},
    {"sabotage", sabotage}, {"revenge", revenge},     {"greek", greek},
    {"army", army},         {"order", order},         {"warcry", warcry},
    {"assassin", assassin}, {"ultimatum", ultimatum}, {"trebuchet", trebuchet},
    {"revolt", revolt},     {"steal", steal},         {"ram", ram},
    {"quake", quake},       {"dragon", dragon},
};

}  // namespace

// Returning false also means the image has not been touched, so the caller can pass it on to other
// painters.
bool paint_attack(const Art& art, std::string_view key, Image& img) {
  for (const Painter& p : ATTACK)
    if (p.key == key) {
      p.paint(art, img);
      return true;
    }
  return false;
}

}  // namespace spell

Image Art::_spell_image(std::string_view effect) const {
  Image img = _img(32, 32);
  // An effect is tried as an attack first, so a name known to both sets gets the attack picture.
  // The result of the attempt is what decides; there is no separate list of defence effects here.
  if (!spell::paint_attack(*this, effect, img)) spell::paint_defence(*this, effect, img);
  return img;
}

TextureRef Art::spell_tex(std::string_view effect) const {
  // The s_ prefix keeps these keys apart from the r_ keys of room_tex. The lambda copies the view
  // and not its characters, so the caller's text must stay alive until it has run.
  return _cached("s_" + std::string(effect), [this, effect] { return _spell_image(effect); });
}

}  // namespace vorlanes
