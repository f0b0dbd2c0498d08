// The lords' portraits: a bust for each portrait kind in the right castle's banner colours,
// with a variant whose eyes are shut and one whose mouth is open.
#include <cmath>

#include "art/art.h"

namespace vorlanes {

// A pixel is filled when its centre, at +0.5, lies inside or on the ellipse; the bounds reach one
// pixel further so that truncation loses none. The face, centred at x 13 with radius 5.5, covers
// columns 8 to 17 on row 13: centre 17.5 is 4.5 away, while 18.5 makes dx exactly 1 and the small
// dy pushes it out.
void Art::_ellipse(Image& img, float cx, float cy, float rx, float ry, const Color& c) {
  // Written as a negation so that a NaN radius returns here too, along with zero and negative
  // ones, before the divisions.
  if (!(rx > 0) || !(ry > 0)) return;
  const Rgba8 p = c.to8();
  for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
    for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rx,
                  dy = (static_cast<float>(y) + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1) img.set(x, y, p);
    }
}

namespace {

// A horizontal run x0..x1 on row y, both ends included.
void run(Image& img, int x0, int x1, int y, const Color& c) {
  Art::rect(img, x0, y, x1 - x0 + 1, 1, c);
}
// The block x0..x1 by y0..y1, ends included.
void block(Image& img, int x0, int y0, int x1, int y1, const Color& c) {
  Art::rect(img, x0, y0, x1 - x0 + 1, y1 - y0 + 1, c);
}

// The wide mouth covers the neutral one on row 17, and the brim covers the top of the face. The
// darker run on row 9 must follow the block that fills the brim.
void paysan(Image& img) {
  Art::px(img, 9, 15, rgb(0xe07a6a));
  Art::px(img, 16, 15, rgb(0xe07a6a));
  run(img, 11, 15, 17, rgb(0x8a5a2a));
  Art::px(img, 10, 18, rgb(0x8a5a2a));
  Art::px(img, 16, 18, rgb(0x8a5a2a));
  block(img, 4, 8, 22, 9, rgb(0xe8c060));
  run(img, 4, 22, 9, rgb(0xc8963a));
  block(img, 8, 3, 18, 7, rgb(0xe8c060));
  run(img, 8, 18, 6, rgb(0x8a3a2a));
  run(img, 9, 17, 3, rgb(0xf5d888));
  for (Pt p : {Pt{19, 2}, Pt{19, 3}, Pt{20, 4}, Pt{20, 5}, Pt{20, 1}})
    Art::px(img, p.x, p.y, rgb(0xf5d061));
  Art::px(img, 21, 2, rgb(0xc8963a));
  block(img, 10, 21, 16, 22, rgb(0xf2f0e6));
}

void moine(Image& img) {
  Art::_ellipse(img, 13, 8.5f, 5.5f, 3.0f, rgb(0xb8b8c8));
  // The smaller skin-coloured ellipse leaves only a ring of hair. Its colour repeats the default
  // skin in _portrait_image, so the two have to change together.
  Art::_ellipse(img, 13, 8, 3.5f, 2.0f, rgb(0xf0c8a0));
  block(img, 9, 17, 17, 19, rgb(0xe8e8f0));
  run(img, 10, 16, 20, rgb(0xe8e8f0));
  run(img, 12, 14, 17, rgb(0xa8433f));
  block(img, 4, 19, 22, 21, rgb(0x6e6884));
  run(img, 5, 21, 19, rgb(0xa8a2b8));
  block(img, 13, 23, 13, 27, Art::WOOD);
  run(img, 11, 15, 24, Art::WOOD);
}

void mage(Image& img) {
  const Color hat = rgb(0x5e3a8e), edge = rgb(0x3e2466);
  for (int y = 0; y <= 10; ++y) {
    // The half-width grows by integer division: 1 at row 0, 4 at row 5 and 8 at row 10, where
    // columns 5 to 21 meet the brim.
    const int h = 1 + (7 * y) / 10;
    run(img, 13 - h, 13 + h, y, hat);
    Art::px(img, 13 - h, y, edge);
  }
  block(img, 5, 10, 21, 12, hat);
  for (int y = 10; y <= 23; ++y) {
    Art::px(img, 6, y, hat);
    Art::px(img, 20, y, hat);
    const Color inner = y > 12 ? rgb(0xc8c8d8) : hat;
    Art::px(img, 7, y, inner);
    Art::px(img, 19, y, inner);
  }
  Art::px(img, 10, 13, rgb(0xc45ab3));
  Art::px(img, 14, 13, rgb(0xc45ab3));
  Art::px(img, 11, 13, rgb(0xf2f0ff));
  Art::px(img, 15, 13, rgb(0xf2f0ff));
  run(img, 10, 11, 12, edge);
  run(img, 14, 15, 12, edge);
  for (Pt p : {Pt{13, 23}, Pt{12, 24}, Pt{13, 25}}) Art::px(img, p.x, p.y, rgb(0xf2f0e6));
}

void soldat(Image& img, const Color& shade) {
  Art::_ellipse(img, 13, 8.5f, 6.5f, 4.5f, rgb(0x8a8ca0));
  run(img, 8, 11, 5, rgb(0xc8cadc));
  Art::px(img, 8, 6, rgb(0xc8cadc));
  run(img, 6, 20, 10, rgb(0x4a4458));
  block(img, 12, 10, 13, 13, rgb(0xa7a9be));
  Art::px(img, 12, 13, rgb(0x6b6d80));
  // Covers the right-hand eye, which _portrait_image has already painted at columns 14 and 15 of
  // row 13.
  block(img, 14, 12, 16, 13, Art::K);
  Art::px(img, 15, 12, rgb(0x3e3a4a));
  Art::px(img, 17, 12, Art::K);
  Art::px(img, 18, 11, Art::K);
  Art::px(img, 9, 14, rgb(0xc8605a));
  Art::px(img, 10, 15, rgb(0xc8605a));
  Art::px(img, 10, 16, rgb(0xe07a6a));
  // The parity test leaves about half the skin showing: row 18 takes x 10, 12, 14 and 16, row 19
  // takes 11, 13 and 15. Darkening the shade passed in keeps these dots in step with the skin
  // tone.
  for (int y = 18; y <= 19; ++y)
    for (int x = 10; x <= 16; ++x)
      if ((x + y) % 2 == 0) Art::px(img, x, y, Art::darken(shade, 0.25f));
  for (int y = 20; y <= 22; ++y)
    for (int x = 7; x <= 19; ++x)
      if ((x + y) % 2 == 0) Art::px(img, x, y, rgb(0xa7a9be));
}

void alchimiste(Image& img) {
  const Color hood = rgb(0x2e2a3a), band = rgb(0x144640), teal = rgb(0x5ad2b4);
  Art::_ellipse(img, 13, 9, 6.0f, 4.5f, hood);
  Art::_ellipse(img, 13, 3.5f, 3.0f, 2.5f, hood);
  Art::px(img, 13, 2, teal);
  block(img, 7, 9, 8, 16, hood);
  block(img, 18, 9, 19, 16, hood);
  for (int x = 8; x <= 18; x += 2) Art::px(img, x, 11, band);
  Art::px(img, 11, 13, teal);
  Art::px(img, 15, 13, teal);
  run(img, 12, 14, 17, hood);
  Art::px(img, 7, 16, teal);
  Art::px(img, 19, 16, teal);
  block(img, 6, 19, 8, 22, band);
  block(img, 18, 19, 20, 22, band);
  Art::px(img, 13, 23, rgb(0x8ac05a));
}

void roi(Image& img) {
  block(img, 8, 5, 18, 7, Art::GOLD);
  for (int x : {8, 11, 13, 15, 18}) Art::px(img, x, 4, Art::GOLD);
  Art::px(img, 13, 3, Art::GOLD);
  Art::px(img, 13, 6, rgb(0xc8323c));
  Art::px(img, 10, 6, rgb(0x3b6fd6));
  Art::px(img, 16, 6, rgb(0x3b6fd6));
  // The points are mirrored about column 13 by 26 - x, so the one at 7 returns at 19. The darker
  // pixel lies on the outer side both times, at 6 and 20.
  for (Pt p : {Pt{7, 7}, Pt{7, 6}, Pt{6, 5}, Pt{6, 4}, Pt{4, 3}, Pt{4, 2}}) {
    Art::px(img, p.x, p.y, rgb(0xe8dcc0));
    Art::px(img, p.x - 1, p.y, rgb(0xb8a890));
    Art::px(img, 26 - p.x, p.y, rgb(0xe8dcc0));
    Art::px(img, 26 - p.x + 1, p.y, rgb(0xb8a890));
  }
  Art::px(img, 11, 13, rgb(0xe8873a));
  Art::px(img, 15, 13, rgb(0xe8873a));
  block(img, 9, 16, 17, 19, rgb(0x3e2418));
  run(img, 10, 16, 20, rgb(0x3e2418));
  run(img, 12, 14, 17, rgb(0x7a1f2e));
  for (int y = 22; y <= 29; ++y)
    for (int x = 2; x <= 24; ++x)
      if ((x <= 7 || x >= 19) && (x + y) % 3 == 0) Art::px(img, x, y, rgb(0x4e8a42));
}

}  // namespace

// Paints back to front: background, bust, face, the kind's details, frame. The details assume the
// fixed face positions and overpaint them. An unknown kind gives the plain bust in the default
// colours.
Image Art::_portrait_image(std::string_view kind) const {
  Image img = _img(PORTRAIT_W, PORTRAIT_H);
  const Shades3& bn = BANNER[1];
  const Color bg_top = mix(bn[2], bn[1], 0.35f);
  // The threshold y / 30 grows from 0 at the top to 0.5 at row 15, so bg_top thins out downwards
  // into bn[2] as a dither.
  for (int y = 0; y < PORTRAIT_H; ++y)
    for (int x = 0; x < PORTRAIT_W; ++x)
      px(img, x, y, bayer(x, y) > static_cast<float>(y) / 30.0f ? bg_top : bn[2]);

  Color skin = rgb(0xf0c8a0), shade = rgb(0xc8906a), cloth = bn[1],
        cloth_edge = darken(bn[2], 0.2f);
  if (kind == "moine") {
    cloth = rgb(0x8e88a0);
    cloth_edge = rgb(0x5e5872);
  } else if (kind == "mage") {
    skin = rgb(0xf2dcd0);
    cloth = rgb(0x7b4bb5);
    cloth_edge = rgb(0x3e2466);
  } else if (kind == "soldat") {
    skin = rgb(0xd8a070);
    shade = rgb(0xa87048);
    cloth = rgb(0xc8702c);
    cloth_edge = rgb(0x6a3418);
  } else if (kind == "alchimiste") {
    skin = rgb(0xe8d8c8);
    cloth = rgb(0x2a8a7a);
    cloth_edge = rgb(0x144640);
  } else if (kind == "roi") {
    cloth = rgb(0xc8323c);
    cloth_edge = rgb(0x7a1f2e);
  }

  // The shoulders widen by one pixel a side per row: columns 7 to 18 on row 21, 0 to 25 on row 28.
  for (int y = 21; y <= 29; ++y) {
    const int h = 6 + (y - 21);
    run(img, 13 - h, 12 + h, y, cloth);
    px(img, 13 - h, y, cloth_edge);
    px(img, 12 + h, y, cloth_edge);
  }
  block(img, 11, 21, 14, 29, cloth_edge);
  // The neck goes over the collar strip and under the face, whose ellipse ends at row 18, so rows
  // 19 to 21 remain visible.
  block(img, 11, 18, 14, 21, shade);
  _ellipse(img, 13, 13, 5.5f, 6.5f, skin);
  block(img, 17, 11, 17, 17, shade);
  px(img, 10, 13, Color::white());
  px(img, 11, 13, K);
  px(img, 14, 13, Color::white());
  px(img, 15, 13, K);
  run(img, 10, 11, 12, shade);
  run(img, 14, 15, 12, shade);
  px(img, 13, 15, shade);
  px(img, 13, 16, shade);
  run(img, 12, 14, 17, rgb(0xa8433f));

  if (kind == "paysan")
    paysan(img);
  else if (kind == "moine")
    moine(img);
  else if (kind == "mage")
    mage(img);
  else if (kind == "soldat")
    soldat(img, shade);
  else if (kind == "alchimiste")
    alchimiste(img);
  else if (kind == "roi")
    roi(img);

  // The frame comes last to cover what reaches the border, such as the tip of the mage's hat on
  // rows 0 and 1. The gold lines use literal columns and rows, which have to follow PORTRAIT_W and
  // PORTRAIT_H.
  rect(img, 0, 0, PORTRAIT_W, 1, K);
  rect(img, 0, PORTRAIT_H - 1, PORTRAIT_W, 1, K);
  rect(img, 0, 0, 1, PORTRAIT_H, K);
  rect(img, PORTRAIT_W - 1, 0, 1, PORTRAIT_H, K);
  run(img, 1, 24, 1, GOLD);
  run(img, 1, 24, 28, pal('Y'));
  block(img, 1, 1, 1, 28, GOLD);
  block(img, 24, 1, 24, 28, pal('Y'));
  return img;
}

TextureRef Art::portrait_tex(std::string_view kind) const {
  return _cached("portrait_" + std::string(kind), [this, kind] { return _portrait_image(kind); });
}

TextureRef Art::portrait_blink_tex(std::string_view kind) const {
  return _cached("portrait_blink_" + std::string(kind), [this, kind] {
    Image img = _portrait_image(kind);
    // Sampled between the eyes from the finished portrait, so the lid colour depends on what the
    // kind's painter left at (12, 13). The two runs cover the same pixels as the eyes and must
    // move with them.
    const Color lid = darken(darken(img.get_color(12, 13), 0.15f), 0.35f);
    run(img, 10, 11, 13, lid);
    run(img, 14, 15, 13, lid);
    return img;
  });
}

TextureRef Art::portrait_talk_tex(std::string_view kind) const {
  return _cached("portrait_talk_" + std::string(kind), [this, kind] {
    Image img = _portrait_image(kind);
    // Opens over the neutral mouth; the wider one of paysan keeps its ends at columns 11 and 15.
    block(img, 12, 17, 14, 18, rgb(0x3a1418));
    px(img, 13, 18, rgb(0xa8433f));
    return img;
  });
}

}  // namespace vorlanes
