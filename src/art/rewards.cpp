// The campaign's two reward icons and the back of a card.
#include "art/art.h"

namespace vorlanes {

// The key picks the drawing; any other key leaves the image as _img made it.
TextureRef Art::bonus_icon_tex(std::string_view key) const {
  return _cached("bonus_" + std::string(key), [this, key] {
    Image img = _img(24, 24);
    const Shades4& stone = STONE[0];
    if (key == "throne") {
      for (int x : {2, 9, 16}) {
        rect(img, x, 3, 6, 4, K);
        rect(img, x + 1, 4, 4, 3, stone[1]);
      }
      // The wall spans columns 2 to 21, flush with the outer merlons, and its black top row
      // separates them from the stone.
      rect(img, 2, 7, 20, 15, K);
      rect(img, 3, 8, 18, 13, stone[1]);
      for (int y : {11, 15, 19}) rect(img, 3, y, 18, 1, stone[2]);
      const Color banner = BANNER[0][1];
      rect(img, 8, 9, 8, 9, K);
      rect(img, 9, 10, 6, 6, banner);
      rect(img, 10, 16, 4, 1, banner);
      px(img, 11, 17, banner);
      px(img, 12, 17, banner);
      rect(img, 11, 11, 2, 4, GOLD);
      rect(img, 10, 12, 4, 1, GOLD);
    } else if (key == "gold") {
      box(img, 3, 11, 18, 11, WOOD);
      rect(img, 4, 15, 16, 1, pal('Y'));
      rect(img, 11, 14, 2, 3, GOLD);
      px(img, 11, 15, K);
      box(img, 3, 6, 18, 5, WOOD_D);
      rect(img, 4, 7, 16, 1, WOOD);
      for (Pt p : {Pt{6, 10}, Pt{10, 9}, Pt{14, 10}, Pt{17, 9}, Pt{8, 8}, Pt{13, 7}}) {
        // A gold disc inside a larger black one leaves a dark rim, so overlapping coins stay
        // distinct.
        disc(img, p.x + 0.5f, p.y + 0.5f, 1.9f, K);
        disc(img, p.x + 0.5f, p.y + 0.5f, 1.2f, GOLD);
      }
      px(img, 19, 3, rgb(0xfff6d8));
      px(img, 4, 4, rgb(0xfff6d8));
    }
    return img;
  });
}

TextureRef Art::card_back_tex() const {
  return _cached("card_back", [this] {
    constexpr int W = 72, H = 96;
    Image img = _img(W, H);
    rect(img, 0, 0, W, H, K);
    rect(img, 1, 1, W - 2, H - 2, rgb(0x8a78c0));
    rect(img, 1, 1, W - 2, 1, rgb(0xb8a8e8));
    rect(img, 2, 2, W - 4, H - 4, K);
    const Color field = rgb(0x2a1d45), lattice = rgb(0x35265a);
    // The literal ranges leave one black pixel between the violet border and the field of the 72
    // by 96 card, and have to change with W and H.
    for (int y = 3; y <= 92; ++y)
      for (int x = 3; x <= 68; ++x) {
        // Two sets of diagonals repeat every six pixels: (3, 3) has sum 6 and is on, (4, 3) has
        // sum 7 and difference 1 and is field, and at (3, 9) both sets cross.
        const bool on = (x + y) % 6 == 0 || ((x - y) % 6 + 6) % 6 == 0;
        px(img, x, y, on ? lattice : field);
      }
    rect(img, 4, 4, 64, 1, GOLD);
    rect(img, 4, 91, 64, 1, GOLD);
    rect(img, 4, 4, 1, 88, GOLD);
    rect(img, 67, 4, 1, 88, GOLD);
    disc(img, 35.5f, 47.5f, 15.5f, K);
    disc(img, 35.5f, 47.5f, 14.5f, GOLD);
    disc(img, 35.5f, 47.5f, 13.0f, rgb(0x1d1430));
    const Shades4& stone = STONE[0];
    rect(img, 30, 42, 12, 14, K);
    rect(img, 31, 43, 10, 12, stone[1]);
    rect(img, 31, 43, 10, 1, stone[0]);
    for (int x : {30, 34, 38}) {
      rect(img, x, 39, 4, 3, K);
      rect(img, x + 1, 40, 2, 2, stone[1]);
    }
    rect(img, 34, 49, 4, 6, K);
    rect(img, 35, 50, 2, 5, rgb(0x2a1820));
    rect(img, 32, 46, 2, 2, K);
    rect(img, 38, 46, 2, 2, K);
    // Each cross touches the gold frame with two arms: 5 - 1 is column 4 and row 4, 66 + 1 is
    // column 67 and 90 + 1 is row 91.
    for (Pt p : {Pt{5, 5}, Pt{66, 5}, Pt{5, 90}, Pt{66, 90}}) {
      px(img, p.x, p.y, GOLD);
      px(img, p.x - 1, p.y, GOLD);
      px(img, p.x + 1, p.y, GOLD);
      px(img, p.x, p.y - 1, GOLD);
      px(img, p.x, p.y + 1, GOLD);
    }
    return img;
  });
}

}  // namespace vorlanes
