// The furniture that tells one room kind from another, painted into its 40 × 30 interior.
// Moving details (flames, glints, smoke...) are left out: the room animations draw them.
#include <cmath>
#include <functional>

#include "art/art.h"

namespace vorlanes {

namespace {

using A = Art;

// Short form for the palette lookup that nearly every line below needs.
Color c(char letter) { return A::pal(letter); }
// The second disc is painted over the first, so r1 must be the larger; radii 3.0 and 2.2 leave a
// rim of 0.8.
void disc2(Image& img, float x, float y, float r1, const Color& c1, float r2, const Color& c2) {
  A::disc(img, x, y, r1, c1);
  A::disc(img, x, y, r2, c2);
}

// The two hangings mirror each other in the 40-pixel room: columns 4 to 8 and 31 to 35, both 4
// pixels from their wall. The side picks the colours of the cloth.
void trone(const Art& a, Image& img, int side) {
  A::rect(img, 8, 26, 24, 1, c('r'));
  for (int x : {4, 31}) {
    A::rect(img, x, 3, 5, 9, a.col('Q', side));
    A::rect(img, x, 3, 1, 9, a.col('q', side));
    A::rect(img, x, 3, 5, 1, c('Y'));
    A::px(img, x + 2, 6, c('y'));
    A::px(img, x + 1, 12, a.col('Q', side));
    A::px(img, x + 3, 12, a.col('Q', side));
    A::px(img, x + 2, 12, a.col('q', side));
  }
  A::box(img, 16, 8, 8, 13, c('Y'));
  A::rect(img, 18, 10, 4, 8, c('r'));
  A::rect(img, 18, 10, 1, 8, c('R'));
  A::rect(img, 18, 7, 4, 1, c('y'));
  A::px(img, 19, 6, c('y'));
  A::px(img, 20, 6, c('y'));
  A::box(img, 15, 19, 10, 3, c('y'));
  A::rect(img, 16, 22, 1, 4, c('Y'));
  A::rect(img, 23, 22, 1, 4, c('Y'));
  // The brackets end at row 8, right under the two trone points of Art::LIGHTS at row 7.
  for (int x : {11, 28}) {
    A::rect(img, x, 9, 1, 3, c('b'));
    A::px(img, x, 8, c('d'));
  }
  // The decor goes on last, over the finished throne, and follows the side's roof style.
  A::_throne_decor(img, a.ROOF_STYLE[side]);
}

// The upper box covers rows 11 to 17 and rests on the lower one, which starts at row 18. Standing
// pieces here and in most other rooms end at row 25, so a change of height needs a matching change
// of the top row.
void grenier(const Art&, Image& img, int) {
  A::box(img, 3, 18, 10, 8, c('h'));
  A::rect(img, 6, 19, 1, 6, c('Y'));
  A::rect(img, 9, 19, 1, 6, c('Y'));
  A::box(img, 5, 11, 8, 7, c('h'));
  A::rect(img, 8, 12, 1, 5, c('Y'));
  A::rect(img, 9, 12, 1, 5, c('Y'));
  for (int sx : {22, 27, 32}) {
    disc2(img, sx + 2.0f, 22.5f, 3.0f, c('k'), 2.2f, rgb(0xd8c8a0));
    A::px(img, sx + 2, 19, c('b'));
    A::px(img, sx + 1, 21, rgb(0xeee2c0));
  }
  A::line(img, 36, 25, 33, 8, c('B'));
  // Three short strokes in columns 32 to 34 form the head at the end of the long handle.
  for (int i = 0; i < 3; ++i) A::line(img, 32 + i, 8, 32 + i, 5, c('l'));
}

void comptoir(const Art&, Image& img, int) {
  A::rect(img, 3, 7, 14, 1, c('B'));
  const char wares[5] = {'r', 'u', 'y', 'G', 'P'};
  // Each ware is 2 pixels wide at a step of 3, which leaves one column free between neighbours.
  for (int i = 0; i < 5; ++i) A::rect(img, 4 + 3 * i, 4, 2, 3, c(wares[i]));
  A::box(img, 3, 19, 10, 7, c('b'));
  A::rect(img, 4, 21, 8, 1, c('Y'));
  A::px(img, 7, 18, c('y'));
  A::px(img, 8, 18, c('y'));
  A::box(img, 20, 18, 16, 8, c('B'));
  A::rect(img, 21, 19, 14, 1, c('M'));
  // Each pile is built upwards from row 17, directly on the counter that starts at row 18; the
  // alternating shades separate the coins.
  for (int x : {23, 29}) {
    A::rect(img, x, 17, 4, 1, c('y'));
    A::rect(img, x, 16, 4, 1, c('Y'));
    A::rect(img, x, 15, 4, 1, c('y'));
  }
}

void caserne(const Art& a, Image& img, int side) {
  A::rect(img, 3, 9, 1, 17, c('b'));
  A::rect(img, 14, 9, 1, 17, c('b'));
  // The two bunks hang between the posts in columns 3 and 14. The light pillow is drawn after the
  // blanket because it covers the blanket's first two pixels.
  for (int y : {13, 20}) {
    A::rect(img, 4, y, 10, 2, a.col('Q', side));
    A::rect(img, 4, y + 2, 10, 1, c('B'));
    A::rect(img, 4, y, 2, 1, c('w'));
  }
  // The rail is drawn first so that the four shafts pass in front of it.
  A::rect(img, 24, 8, 13, 1, c('B'));
  for (int x : {26, 29, 32, 35}) {
    A::rect(img, x, 5, 1, 21, c('B'));
    A::px(img, x, 4, c('l'));
    A::px(img, x, 3, c('w'));
  }
  disc2(img, 19.5f, 8.5f, 3.6f, c('k'), 2.8f, a.col('Q', side));
  A::px(img, 19, 8, c('y'));
  A::px(img, 20, 9, c('y'));
}

void archers(const Art& a, Image& img, int) {
  // x is the column of the glint; the window itself starts one column to the left.
  for (int x : {9, 17, 25}) {
    A::box(img, x - 1, 3, 4, 12, a.GLASS[0]);
    A::px(img, x, 4, a.GLASS[1]);
  }
  // The target needs its discs from large to small, since each covers the centre of the one
  // before.
  A::disc(img, 34, 9, 3.2f, c('r'));
  A::disc(img, 34, 9, 2.1f, c('w'));
  A::disc(img, 34, 9, 1.0f, c('r'));
  A::box(img, 29, 20, 7, 6, c('b'));
  // The shafts fill rows 16 to 19 and end where the box begins, so they seem to stand inside it.
  for (int x : {30, 32, 34}) {
    A::rect(img, x, 16, 1, 4, c('l'));
    A::px(img, x, 15, c('w'));
  }
}

void catapulte(const Art& a, Image& img, int) {
  A::box(img, 23, 3, 14, 11, a.GLASS[0]);
  // The bars cross the glass after it is filled and split it into four panes.
  A::rect(img, 24, 8, 12, 1, c('k'));
  A::rect(img, 30, 4, 1, 9, c('k'));
  A::px(img, 25, 5, a.GLASS[1]);
  A::rect(img, 5, 20, 18, 2, c('B'));
  // This repaints the lower of the beam's two rows as its shaded underside. The wheels follow so
  // that they overlap the beam.
  A::rect(img, 5, 21, 18, 1, c('b'));
  for (int x : {8, 19}) disc2(img, static_cast<float>(x), 23.5f, 2.4f, c('k'), 1.4f, c('b'));
  A::line(img, 10, 19, 13, 13, c('b'));
  A::line(img, 16, 19, 13, 13, c('b'));
  // Two parallel lines one row apart give the arm its thickness. The stone at (4, 15) sits on its
  // raised end, so both must move together.
  A::line(img, 13, 14, 4, 17, c('B'));
  A::line(img, 13, 13, 4, 16, c('B'));
  A::disc(img, 4, 15, 1.8f, c('g'));
  for (Pt p : {Pt{27, 24}, Pt{31, 24}, Pt{29, 22}, Pt{34, 24}})
    disc2(img, static_cast<float>(p.x), static_cast<float>(p.y), 1.6f, c('k'), 1.0f, c('l'));
}

void mage(const Art&, Image& img, int) {
  A::box(img, 3, 4, 10, 22, c('b'));
  const char books[6] = {'r', 'u', 'y', 'G', 'P', 'c'};
  // Shelves start at rows 5, 12 and 19 with their boards 6 rows lower. Odd books start one row
  // lower and are one shorter, so all of them stand on the same row. The colour index shifts by 2
  // per shelf, which keeps equal colours from lining up in columns.
  for (int s = 0; s < 3; ++s) {
    const int sy = 5 + 7 * s;
    for (int i = 0; i < 4; ++i)
      A::rect(img, 5 + 2 * i, sy + 1 + i % 2, 1, 5 - i % 2, c(books[(i + 2 * s) % 6]));
    A::rect(img, 4, sy + 6, 8, 1, c('B'));
  }
  A::rect(img, 21, 19, 14, 1, c('B'));
  A::rect(img, 22, 20, 1, 6, c('b'));
  A::rect(img, 33, 20, 1, 6, c('b'));
  A::rect(img, 26, 18, 4, 1, c('Y'));
  // A dark window with three single pixels as stars; the box must come first.
  A::box(img, 22, 4, 8, 9, rgb(0x101830));
  A::px(img, 24, 6, c('w'));
  A::px(img, 27, 9, c('y'));
  A::px(img, 26, 6, rgb(0x8a78c0));
}

void chapelle(const Art&, Image& img, int) {
  // Three rectangles of width 10, 8 and 6 step inwards going up and form the arch.
  A::rect(img, 15, 5, 10, 10, c('k'));
  A::rect(img, 16, 4, 8, 1, c('k'));
  A::rect(img, 17, 3, 6, 1, c('k'));
  const char panes[4] = {'u', 'r', 'y', 'G'};
  // Pane colours follow i + j, so panes that touch differ by one step in the list and never match.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) A::rect(img, 16 + 4 * i, 5 + 3 * j, 3, 2, c(panes[(i + j) % 4]));
  A::rect(img, 17, 4, 6, 1, c('y'));
  // Light falls from the window as a widening, dithered beam: half is 4 at row 15 and 9 at row 25.
  // The right limit is one less because the window is centred between columns 19 and 20. The altar
  // is drawn afterwards and covers the middle.
  for (int y = 15; y <= 25; ++y) {
    const int half = 4 + (y - 15) / 2;
    for (int x = 20 - half; x <= 20 + half - 1; ++x)
      if (A::bayer(x, y) < 0.22f) A::px(img, x, y, rgb(0xc8c4d8));
  }
  A::box(img, 13, 20, 14, 6, c('w'));
  A::rect(img, 14, 23, 12, 2, c('l'));
  A::rect(img, 19, 15, 2, 5, c('y'));
  A::rect(img, 18, 16, 4, 1, c('y'));
  for (int x : {7, 32}) {
    A::rect(img, x, 19, 1, 7, c('w'));
    A::px(img, x, 25, c('Y'));
  }
}

void forge(const Art& a, Image& img, int) {
  // The masonry goes first; the hearth is then cut into it. Its centre, near (31, 18), is also the
  // forge point in Art::LIGHTS.
  a._stone_wall(img, 24, 2, 14, 24, 1, 5, 4);
  A::box(img, 27, 14, 8, 8, rgb(0x2a1414));
  A::rect(img, 26, 2, 10, 2, c('d'));
  // The anvil is built downwards from face to waist to foot; the single pixel at column 7 extends
  // the face into a horn.
  A::rect(img, 8, 19, 11, 2, c('g'));
  A::rect(img, 8, 19, 11, 1, c('l'));
  A::rect(img, 11, 21, 5, 3, c('d'));
  A::rect(img, 9, 24, 9, 2, c('d'));
  A::px(img, 7, 19, c('g'));
  A::line(img, 4, 5, 4, 13, c('l'));
  A::line(img, 6, 5, 7, 13, c('l'));
  A::rect(img, 3, 4, 5, 1, c('b'));
}

void taverne(const Art&, Image& img, int) {
  // Both casks are 8 rows high, so tops at 18 and 10 stack them exactly. Hoops and tap are placed
  // relative to y.
  for (int y : {18, 10}) {
    A::box(img, 3, y, 8, 8, c('B'));
    A::rect(img, 4, y + 2, 6, 1, c('d'));
    A::rect(img, 4, y + 5, 6, 1, c('d'));
    A::px(img, 6, y + 4, c('b'));
  }
  A::rect(img, 19, 19, 15, 1, c('B'));
  A::rect(img, 20, 20, 1, 6, c('b'));
  A::rect(img, 32, 20, 1, 6, c('b'));
  // The handle is the single pixel to the right of each two-pixel mug; the mugs stand on the table
  // top at row 19.
  for (int x : {22, 29}) {
    A::rect(img, x, 16, 2, 3, c('y'));
    A::rect(img, x, 15, 2, 1, c('w'));
    A::px(img, x + 2, 17, c('Y'));
  }
  A::rect(img, 27, 2, 1, 4, c('k'));
}

void garde(const Art& a, Image& img, int side) {
  // Shields are layered from rim to side colour to boss, with the highlight last at the upper
  // left, where the lighter banner shade must stay visible.
  for (int x : {8, 18}) {
    const float fx = static_cast<float>(x);
    A::disc(img, fx, 10, 4.2f, c('k'));
    A::disc(img, fx, 10, 3.3f, a.col('Q', side));
    A::disc(img, fx, 10, 1.4f, c('y'));
    A::px(img, x - 2, 8, a.BANNER[side][0]);
  }
  // The tips at row 6 replace pixels of this rail, so it has to be drawn before the spears.
  A::rect(img, 26, 6, 11, 1, c('B'));
  for (int x : {27, 30, 33, 36}) {
    A::rect(img, x, 7, 1, 19, c('b'));
    A::px(img, x, 6, c('l'));
    A::px(img, x, 5, c('w'));
  }
  A::box(img, 4, 20, 14, 6, c('B'));
  A::rect(img, 5, 21, 12, 1, c('M'));
  // The helmet reaches down to row 20 and overlaps the table's top edge, which makes it stand on
  // the table instead of floating above it.
  A::box(img, 7, 17, 5, 4, c('g'));
  A::rect(img, 8, 18, 3, 1, c('l'));
  A::rect(img, 21, 2, 1, 3, c('k'));
  A::disc(img, 21, 6, 2.2f, c('Y'));
  A::px(img, 21, 8, c('k'));
}

void ecurie(const Art&, Image& img, int) {
  // Each stall is 16 columns wide, with posts at x and x + 15. The first ends at 18 and the second
  // starts at 19, so they touch without overlapping.
  for (int x : {3, 19}) {
    A::rect(img, x, 14, 1, 12, c('b'));
    A::rect(img, x + 15, 14, 1, 12, c('b'));
    A::rect(img, x, 16, 16, 1, c('B'));
    A::rect(img, x, 20, 16, 1, c('B'));
  }
  const Color coat = rgb(0x8a5a32), mane = rgb(0x4a2e1a);
  // The head is assembled from blocks after the stalls; the mane comes last because it overlaps
  // the head's right edge.
  A::rect(img, 8, 9, 5, 6, coat);
  A::rect(img, 6, 11, 3, 3, coat);
  A::rect(img, 6, 13, 3, 1, c('k'));
  A::px(img, 10, 10, c('k'));
  A::rect(img, 12, 7, 2, 3, mane);
  A::rect(img, 13, 9, 2, 6, mane);
  // Top and height change together so that the pile has a jagged top but a flat base: i = 5 starts
  // at row 20 with 6 rows, and i = 3 at row 22 with 4, both ending at row 25.
  for (int i = 0; i <= 8; ++i)
    A::rect(img, 22 + i, 22 - i % 3, 1, 4 + i % 3, c(i % 2 == 0 ? 'h' : 'Y'));
  A::rect(img, 26, 12, 9, 1, c('b'));
  A::rect(img, 27, 9, 7, 3, c('r'));
  A::rect(img, 27, 9, 7, 1, c('R'));
  A::px(img, 30, 8, c('y'));
  A::rect(img, 18, 4, 4, 1, c('l'));
  A::px(img, 18, 5, c('l'));
  A::px(img, 21, 5, c('l'));
}

void pontlevis(const Art&, Image& img, int) {
  A::rect(img, 8, 6, 24, 22, c('k'));
  A::rect(img, 9, 7, 22, 21, rgb(0x1e1420));
  // Seven planks, 2 wide at a step of 3, let a dark column show between them. The iron bands below
  // must follow so that they cross the planks.
  for (int x = 10; x <= 28; x += 3) {
    A::rect(img, x, 9, 2, 18, c('B'));
    A::rect(img, x, 9, 1, 18, c('b'));
  }
  A::rect(img, 10, 14, 20, 1, c('l'));
  A::rect(img, 10, 21, 20, 1, c('l'));
  // k / 3 is an integer division: the first three links stay in column 6 and the next three move
  // out to 5. The right chain mirrors this at 33 and 34, and every second row is left free to
  // suggest links.
  for (int k = 0; k <= 5; ++k) {
    A::px(img, 6 - k / 3, 6 + 2 * k, c('g'));
    A::px(img, 33 + k / 3, 6 + 2 * k, c('g'));
  }
  for (int x : {4, 35}) disc2(img, static_cast<float>(x), 24, 2.5f, c('k'), 1.6f, c('B'));
}

void baliste(const Art&, Image& img, int) {
  A::rect(img, 6, 20, 22, 2, c('b'));
  A::rect(img, 9, 22, 2, 4, c('b'));
  A::rect(img, 23, 22, 2, 4, c('b'));
  // The shaft lies in row 14, and both string lines below meet on it at (26, 14). The bow is
  // symmetric about that row, from 8 to 20, so moving the shaft means moving all of them.
  A::line(img, 8, 14, 30, 14, c('B'));
  A::line(img, 12, 8, 12, 20, c('k'));
  A::line(img, 12, 8, 26, 14, c('l'));
  A::line(img, 12, 20, 26, 14, c('l'));
  A::rect(img, 30, 13, 3, 3, c('l'));
  A::rect(img, 34, 10, 2, 8, c('k'));
  for (int x : {3, 5}) {
    A::line(img, x, 6, x, 18, c('b'));
    A::px(img, x, 5, c('w'));
  }
}

void bombarde(const Art&, Image& img, int) {
  A::box(img, 8, 15, 20, 7, rgb(0x8a6a3a));
  // The bands run over the full height of the barrel, and the muzzle disc then covers its right
  // end; both depend on the barrel being there first.
  for (int x : {11, 17, 23}) A::rect(img, x, 15, 1, 7, c('k'));
  disc2(img, 28, 18, 3.0f, c('k'), 1.8f, rgb(0x1e1420));
  for (int x : {11, 21}) disc2(img, static_cast<float>(x), 24, 3.0f, c('k'), 2.0f, c('B'));
  for (Pt p : {Pt{33, 24}, Pt{36, 24}, Pt{34, 21}})
    A::disc(img, static_cast<float>(p.x), static_cast<float>(p.y), 1.6f, c('g'));
  // The pixel at (4, 17) stands on top of this box, right below the bombarde light at (4, 16).
  A::box(img, 2, 18, 5, 8, rgb(0x6a4a2a));
  A::px(img, 4, 17, c('k'));
}

void fauconnerie(const Art&, Image& img, int) {
  // The point p anchors the bird, and the perch is placed relative to it. The post's height is
  // worked out so that it always ends at row 25: 8 rows from row 18 for the first bird, 10 rows
  // from row 16 for the second.
  for (Pt p : {Pt{8, 12}, Pt{26, 10}}) {
    A::rect(img, p.x - 3, p.y + 5, 8, 1, c('b'));
    A::rect(img, p.x, p.y + 6, 1, 25 - (p.y + 6) + 1, c('b'));
    A::disc(img, p.x + 1.0f, p.y + 2.0f, 2.6f, rgb(0x8a6a4a));
    A::rect(img, p.x, p.y - 1, 3, 2, c('r'));
    A::px(img, p.x + 3, p.y + 1, c('y'));
  }
  A::rect(img, 15, 18, 5, 6, rgb(0xa87a4a));
  A::rect(img, 15, 17, 5, 1, rgb(0x6a4a2a));
  for (int y : {6, 9, 12}) A::px(img, 34, y, c('w'));
}

void prison(const Art&, Image& img, int) {
  A::rect(img, 18, 6, 18, 20, rgb(0x1e1e26));
  // Six bars, 3 columns apart, stand before the dark cell, and the two crossbars are laid over
  // them.
  for (int x = 19; x <= 34; x += 3) A::rect(img, x, 6, 1, 20, c('l'));
  A::rect(img, 18, 6, 18, 1, c('l'));
  A::rect(img, 18, 15, 18, 1, c('l'));
  // The two chains start in columns 6 and 11 and run towards each other, ending side by side in
  // columns 9 and 8 at row 14.
  for (int k = 0; k <= 3; ++k) {
    A::px(img, 6 + k, 8 + 2 * k, c('g'));
    A::px(img, 11 - k, 8 + 2 * k, c('g'));
  }
  A::disc(img, 9, 22, 2.0f, c('y'));
  A::px(img, 9, 22, c('k'));
  A::rect(img, 11, 22, 3, 1, c('y'));
}

void donjon(const Art& a, Image& img, int side) {
  // The frame is 8 rows high, and the darker opening covers just the middle 4, leaving 2 above and
  // 2 below.
  for (int x : {5, 13, 21, 29}) {
    A::rect(img, x, 6, 2, 8, c('k'));
    A::rect(img, x, 8, 2, 4, rgb(0x1e1420));
  }
  // The shafts lean 2 columns to the right, so the tip is set at x + 2, one row above the line's
  // end.
  for (int x : {6, 9, 12}) {
    A::line(img, x, 26, x + 2, 15, c('b'));
    A::px(img, x + 2, 14, c('w'));
  }
  A::rect(img, 26, 15, 9, 10, a.col('Q', side));
  A::rect(img, 26, 15, 9, 1, a.col('q', side));
  // Two diagonals rise from columns 27 and 34 at row 21 and meet at 30 and 31 in row 18, drawing a
  // chevron on the cloth.
  for (int k = 0; k <= 3; ++k) {
    A::px(img, 27 + k, 21 - k, c('y'));
    A::px(img, 34 - k, 21 - k, c('y'));
  }
  A::px(img, 30, 23, c('y'));
  A::rect(img, 25, 14, 1, 12, c('b'));
  disc2(img, 16, 22, 3.0f, c('k'), 2.2f, a.col('Q', side));
  A::px(img, 16, 22, c('y'));
  disc2(img, 21, 22, 3.0f, c('k'), 2.2f, c('l'));
  A::px(img, 21, 22, c('y'));
}

void bibliotheque(const Art&, Image& img, int) {
  const char books[5] = {'r', 'u', 'G', 'P', 'y'};
  for (int y : {5, 12, 19}) {
    // Neighbouring books are 2 columns apart, so their indices differ by 2 modulo 5 and no two
    // neighbours share a colour. The row number shifts the sequence from shelf to shelf.
    for (int x = 3; x <= 21; x += 2) A::rect(img, x, y, 1, 5, c(books[(x + y) % 5]));
    A::rect(img, 2, y + 5, 22, 1, c('b'));
  }
  A::box(img, 27, 16, 9, 10, c('B'));
  // The open book is 11 wide, from 26 to 36, and its fold at column 31 is the exact middle.
  A::rect(img, 26, 14, 11, 3, rgb(0xeadcb4));
  A::rect(img, 31, 14, 1, 3, rgb(0x8a7a5a));
  A::rect(img, 33, 9, 1, 4, c('w'));
  A::px(img, 33, 8, c('y'));
}

void atelier(const Art&, Image& img, int) {
  A::box(img, 4, 17, 20, 4, c('B'));
  A::rect(img, 5, 21, 1, 5, c('b'));
  A::rect(img, 22, 21, 1, 5, c('b'));
  // Handles hang at different heights; each head is 3 wide, centred on its handle, and drawn over
  // its top.
  for (Pt t : {Pt{6, 6}, Pt{10, 7}, Pt{14, 6}, Pt{18, 8}}) {
    A::rect(img, t.x, t.y, 1, 6, c('b'));
    A::rect(img, t.x - 1, t.y, 3, 2, c('l'));
  }
  const Color rim = rgb(0x8a5a3a);
  // The wheel's discs must shrink in this order, since each one covers the centre of the last. The
  // spokes follow and reach 5 pixels out, as far as the rim.
  A::disc(img, 31, 18, 6.0f, c('k'));
  A::disc(img, 31, 18, 5.0f, rim);
  A::disc(img, 31, 18, 3.5f, c('k'));
  A::disc(img, 31, 18, 2.6f, A::CLEAR);
  for (Pt e : {Pt{36, 18}, Pt{26, 18}, Pt{31, 23}, Pt{31, 13}}) A::line(img, 31, 18, e.x, e.y, rim);
  A::rect(img, 8, 15, 8, 2, rgb(0xc8a878));
}

void arene(const Art&, Image& img, int) {
  const Color straw = rgb(0xc8b48a), sand = rgb(0xc8a878);
  // Post and crossbar come first so that the dummy's body and head hide their middle parts.
  A::rect(img, 17, 8, 2, 18, c('b'));
  A::rect(img, 13, 12, 10, 2, c('b'));
  A::disc(img, 18, 7, 3.0f, straw);
  A::box(img, 15, 14, 6, 7, straw);
  A::rect(img, 16, 16, 4, 3, c('r'));
  A::rect(img, 17, 17, 2, 1, c('w'));
  disc2(img, 31, 9, 3.6f, c('k'), 2.8f, rgb(0x8a6a4a));
  A::rect(img, 30, 7, 2, 4, sand);
  // The two blades cross at (31, 15), below the shield's centre column.
  A::line(img, 27, 13, 35, 17, c('l'));
  A::line(img, 35, 13, 27, 17, c('l'));
  A::line(img, 4, 24, 10, 12, c('B'));
  A::line(img, 6, 24, 12, 12, c('B'));
  A::rect(img, 26, 20, 11, 2, c('B'));
  A::rect(img, 27, 22, 1, 4, c('b'));
  A::rect(img, 35, 22, 1, 4, c('b'));
  // Sand grains lie in row 27, below the feet of the furniture, one every 5 columns.
  for (int x = 2; x <= 37; x += 5) A::px(img, x, 27, sand);
}

void cathedrale(const Art&, Image& img, int) {
  disc2(img, 20, 10, 7.0f, c('k'), 6.0f, c('u'));
  // Six panes surround the window's centre at (20, 10). The three colours repeat in order, so
  // panes facing each other match: (22, 13) and (18, 7) are both 'y'.
  const std::array<std::pair<Pt, char>, 6> rose = {{
      {{24, 10}, 'r'},
      {{22, 13}, 'y'},
      {{18, 13}, 'G'},
      {{16, 10}, 'r'},
      {{18, 7}, 'y'},
      {{22, 7}, 'G'},
  }};
  for (const auto& [p, ch] : rose) A::px(img, p.x, p.y, c(ch));
  A::disc(img, 20, 10, 1.6f, c('y'));
  A::box(img, 12, 20, 16, 6, rgb(0xeadcb4));
  A::rect(img, 13, 21, 14, 1, c('y'));
  A::rect(img, 19, 16, 2, 4, c('y'));
  A::rect(img, 18, 17, 4, 1, c('y'));
  // Four candles mirrored about column 20; just the outer two, at 6 and 34, have a point in
  // Art::LIGHTS.
  for (int x : {6, 9, 31, 34}) {
    A::rect(img, x, 19, 1, 6, c('w'));
    A::px(img, x, 18, c('y'));
  }
}

void banque(const Art&, Image& img, int) {
  A::box(img, 3, 18, 20, 8, c('b'));
  A::rect(img, 4, 19, 18, 1, c('Y'));
  // Stacks of four coins fill rows 14 to 17 and rest on the counter's top edge at row 18.
  for (int x : {5, 9, 13}) {
    A::rect(img, x, 17, 3, 1, c('y'));
    A::rect(img, x, 16, 3, 1, c('Y'));
    A::rect(img, x, 15, 3, 1, c('y'));
    A::rect(img, x, 14, 3, 1, c('Y'));
  }
  A::rect(img, 18, 8, 1, 10, c('k'));
  A::rect(img, 14, 8, 9, 1, c('k'));
  // The right pan hangs one row lower than the left, so the scales look tilted; the two lines
  // below end at the same rows, 11 and 12, and must follow the pans.
  A::rect(img, 13, 11, 4, 1, c('y'));
  A::rect(img, 21, 12, 4, 1, c('y'));
  A::line(img, 14, 9, 13, 11, c('k'));
  A::line(img, 22, 9, 23, 12, c('k'));
  A::box(img, 26, 12, 11, 14, c('g'));
  A::rect(img, 27, 13, 9, 12, rgb(0x8a8ca0));
  disc2(img, 31, 18, 2.2f, c('k'), 1.4f, c('y'));
  A::rect(img, 4, 5, 9, 6, rgb(0xeadcb4));
  A::rect(img, 8, 5, 1, 6, rgb(0x8a7a5a));
}

void mine(const Art&, Image& img, int) {
  A::rect(img, 4, 8, 14, 18, c('k'));
  // The props overlap the edges of the tunnel, and the beam is laid across both of them last.
  A::rect(img, 3, 7, 2, 19, c('B'));
  A::rect(img, 17, 7, 2, 19, c('B'));
  A::rect(img, 3, 6, 16, 2, c('b'));
  for (Pt p : {Pt{8, 22}, Pt{11, 21}, Pt{14, 20}}) A::px(img, p.x, p.y, c('b'));
  A::box(img, 22, 19, 12, 6, c('g'));
  A::rect(img, 23, 17, 10, 2, c('b'));
  A::px(img, 25, 16, c('B'));
  A::px(img, 29, 16, c('B'));
  A::disc(img, 25, 26, 1.5f, c('k'));
  A::disc(img, 31, 26, 1.5f, c('k'));
  A::line(img, 34, 4, 30, 14, c('b'));
  A::line(img, 32, 4, 37, 6, c('l'));
  // The lantern's two lit pixels are at rows 7 and 8 of column 22, where the mine light lies.
  A::rect(img, 21, 6, 3, 4, c('k'));
  A::rect(img, 22, 7, 1, 2, c('y'));
}

void fetes(const Art& a, Image& img, int side) {
  // Bunting hangs at a step of 4, and the parity of x / 4 sets both height and colour: x = 3 gives
  // row 4 in the side's colour, x = 7 gives row 5 in 'y'.
  for (int x = 3; x <= 35; x += 4) {
    A::px(img, x, 4 + (x / 4) % 2, (x / 4) % 2 == 0 ? a.col('Q', side) : c('y'));
    A::px(img, x + 1, 5, a.col('q', side));
  }
  A::rect(img, 16, 3, 8, 1, c('y'));
  // These three flames sit exactly on the fetes points of Art::LIGHTS, so both lists must agree.
  for (int x : {16, 19, 23}) {
    A::rect(img, x, 4, 1, 2, c('y'));
    A::px(img, x, 6, rgb(0xfff6d8));
  }
  A::box(img, 5, 19, 30, 4, c('w'));
  A::rect(img, 6, 23, 1, 3, c('b'));
  A::rect(img, 33, 23, 1, 3, c('b'));
  for (int x : {9, 16, 23, 30}) {
    A::rect(img, x, 16, 2, 3, c('y'));
    A::px(img, x, 15, c('r'));
  }
  // The dish fits between the settings at columns 16 and 23.
  A::disc(img, 20, 17, 2.0f, c('o'));
}

void chancellerie(const Art& a, Image& img, int side) {
  A::rect(img, 4, 3, 10, 13, a.col('Q', side));
  A::rect(img, 4, 3, 10, 1, c('y'));
  A::rect(img, 4, 15, 10, 1, a.col('q', side));
  // The emblem is centred on the hanging, and its middle pixel returns to the side's darker cloth
  // colour used for the hem.
  A::disc(img, 9, 9, 2.5f, c('y'));
  A::px(img, 9, 9, a.col('q', side));
  A::box(img, 18, 17, 18, 9, c('B'));
  A::rect(img, 19, 18, 16, 1, c('M'));
  A::rect(img, 20, 15, 6, 2, c('w'));
  A::rect(img, 27, 14, 5, 3, rgb(0xe8dcc0));
  A::px(img, 29, 15, c('r'));
  // The quill rises from the desk and ends at row 10, right under the chancellerie light at (33,
  // 9).
  A::rect(img, 33, 11, 1, 6, c('b'));
  A::px(img, 33, 10, c('w'));
  A::box(img, 3, 20, 11, 6, c('b'));
  A::rect(img, 3, 22, 11, 1, c('y'));
  // The lock lies on the metal band, so the band must be painted first.
  A::px(img, 8, 22, c('k'));
}

void alchimie(const Art&, Image& img, int) {
  const char vials[6] = {'G', 'P', 'c', 'o', 'y', 'r'};
  for (int y : {9, 17}) {
    A::rect(img, 3, y, 13, 1, c('B'));
    for (int i = 0; i < 4; ++i) {
      // Vials alternate between 4 and 3 rows. Starting them at y - h makes each end on the row
      // above its shelf, whatever its height. Both shelves have odd rows, so the tall ones line
      // up.
      const int x = 4 + 3 * i, h = 3 + (i + y) % 2;
      A::rect(img, x, y - h, 2, h, c(vials[(i + y) % 6]));
      A::px(img, x, y - h, c('w'));
    }
  }
  disc2(img, 27, 20, 5.6f, c('k'), 4.6f, c('d'));
  // The flat rim covers the cauldron's upper part; the brew is 2 columns narrower, so the rim
  // shows at both ends.
  A::rect(img, 21, 15, 13, 2, c('k'));
  A::rect(img, 22, 15, 11, 1, c('G'));
  A::rect(img, 23, 24, 1, 2, c('k'));
  A::rect(img, 31, 24, 1, 2, c('k'));
  A::line(img, 27, 2, 27, 7, c('g'));
  A::disc(img, 27, 9, 2.2f, c('c'));
  A::px(img, 26, 8, c('w'));
}

// Plain function pointers suffice because the painters capture nothing. All share one signature,
// even where they ignore the Art object or the side.
struct Painter {
  std::string_view kind;
  void (*paint)(const Art&, Image&, int);
};

// A new painter must be listed here to be found. Kinds are unique, so the order of rows does not
// change the result.
constexpr Painter PAINTERS[] = {
    {"trone", trone},
    {"grenier", grenier},
    {"comptoir", comptoir},
    {"caserne", caserne},
    {"archers", archers},
    {"catapulte", catapulte},
    {"mage", mage},
    {"chapelle", chapelle},
    {"forge", forge},
    {"taverne", taverne},
    {"garde", garde},
    {"ecurie", ecurie},
    {"pontlevis", pontlevis},
    {"baliste", baliste},
    {"bombarde", bombarde},
    {"fauconnerie", fauconnerie},
    {"prison", prison},
    {"donjon", donjon},
    {"bibliotheque", bibliotheque},
    {"atelier", atelier},
    {"arene", arene},
    {"cathedrale", cathedrale},
    {"banque", banque},
    {"mine", mine},
    {"fetes", fetes},
    {"chancellerie", chancellerie},
    {"alchimie", alchimie},
};

}  // namespace

void Art::_furniture(Image& img, std::string_view kind, int side) const {
  // Every side other than 1 becomes 0, since the painters use it directly as an index into
  // two-sided tables such as BANNER and ROOF_STYLE.
  side = side == 1 ? 1 : 0;
  // The kind must match exactly; an unknown one leaves the image as it was, without an error.
  for (const Painter& p : PAINTERS)
    if (p.kind == kind) {
      p.paint(*this, img, side);
      return;
    }
}

}  // namespace vorlanes
