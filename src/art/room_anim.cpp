// What moves inside a room, drawn every frame from a clock in seconds over the room texture,
// and the room card's picture: the room, its animation and its resident.
#include <cmath>
#include <numbers>

#include "art/art.h"
#include "rules/cards.h"

namespace vorlanes {

namespace {

// Draws the moving parts of a room from the time alone, so nothing about an animation is
// remembered between frames and the same time gives the same picture. Art::room_anim turns seconds
// into steps of an eighth of a second, finds the room's kind in ANIMS and calls its painter with a
// Room, the time and the step. Painters use the time for travel and slow cycles and the step for
// flicker, and write in room coordinates that Room shifts by the offset. The room card lays down
// the texture, then the animation, then the resident.
constexpr double PI = std::numbers::pi;

// A pen that draws its rectangles on a drawing target (a view's, or one over an image).
struct TargetPen final : Art::RectPen {
  // Held by reference, so the pen must not outlive its target; room_anim makes one on the stack
  // for a single call.
  DrawTarget& t;
  explicit TargetPen(DrawTarget& target) : t(target) {}
  void fill(const Rect2& r, const Color& c) override { t.draw_rect(r, c); }
};

// Room-image coordinates, moved by the room's offset, in one art's glass.
struct Room {
  Art::RectPen& pen;
  Vec2 ox;
  const Art& art;
  void rect(double x, double y, double w, double h, const Color& c) const {
    pen.fill(Rect2(ox.x + static_cast<float>(x), ox.y + static_cast<float>(y),
                   static_cast<float>(w), static_cast<float>(h)),
             c);
  }
  void px(double x, double y, const Color& c) const { rect(x, y, 1, 1, c); }
  // A pixel at a computed position, floored component by component.
  void pxf(double x, double y, const Color& c) const { px(std::floor(x), std::floor(y), c); }
  void flame(double x, double y, int f) const {
    Art::_flame(pen, Vec2(ox.x + static_cast<float>(x), ox.y + static_cast<float>(y)), f);
  }
};

Color c(char letter) { return Art::pal(letter); }
Color rgbf(double r, double g, double b, double a = 1) {
  return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
          static_cast<float>(a)};
}
// The fraction counts up from the floor, so negative input works too: -0.25 gives 0.75. Painters
// use it as the phase of a cycle: frac(0.25 * t) takes four seconds a round.
double frac(double v) { return v - std::floor(v); }
// fmod for the non-negative clocks the views pass; negative ones wrap the same way.
double wrap(double v, double m) { return v - m * std::floor(v / m); }
// Adding m and taking the remainder again brings negative values into 0 to m - 1: -1 with m = 6
// gives 5. Array indexes below rely on that range; m must be above zero.
int imod(long long v, int m) { return static_cast<int>(((v % m) + m) % m); }
// The cast alone would cut towards zero and make the step around time zero twice as long.
long long ifloor(double v) { return static_cast<long long>(std::floor(v)); }

void trone(const Room& r, double, long long fl) {
  // The two flames are one step apart, so one is tall while the other is short.
  r.flame(11, 7, imod(fl, 6));
  r.flame(28, 7, imod(fl + 1, 6));
}

void chapelle(const Room& r, double, long long fl) {
  const int xs[2] = {7, 32};
  for (int i = 0; i < 2; ++i) {
    // g is 0 or 1 and opposite for the two candles. Raising the top by g while adding g to the
    // height keeps the foot on row 18.
    const int g = imod(fl + i, 2);
    r.rect(xs[i], 18 - g, 1, 1 + g, Art::GOLD);
  }
}

void forge(const Room& r, double t, long long fl) {
  const double a = 0.5 + 0.5 * std::sin(5 * t);
  r.rect(28, 15, 6, 6, c('r'));
  r.rect(29, 17, 4, 4, c('o'));
  for (int i = 0; i < 4; ++i) {
    // The tongues grow and shrink with the step, each out of phase with its neighbour.
    const int h = 1 + imod(fl + 2 * i, 3);
    r.rect(29 + i, 21 - h, 1, h, a > 0.5 || i % 2 == 0 ? Art::GOLD : c('o'));
  }
  const double ph = frac(1.3 * t);
  if (ph < 0.5) {
    // Sparks fly in the first half of each cycle. The squared term bends the path back down: at k
    // = 0.5 the gold one is at 15.5, 16 and lands on pixel 15, 16.
    const double k = 2 * ph;
    r.pxf(13 + 5 * k, 18 - 6 * k + 4 * k * k, Art::GOLD);
    r.pxf(12 - 4 * k, 18 - 5 * k + 4 * k * k, c('o'));
  }
}

void mage(const Room& r, double t, long long fl) {
  static const Color orb[3] = {c('c'), rgb(0xa8e8f4), c('u')};
  r.rect(27, 15, 3, 3, orb[imod(ifloor(3 * t), 3)]);
  r.px(27, 15, Color::white());
  const Pt sparkles[3] = {{17, 8}, {31, 11}, {24, 15}};
  // In a cycle of six, the offset of three lights the second sparkle while the first and third are
  // dark.
  for (int i = 0; i < 3; ++i)
    if (imod(fl + 3 * i, 6) < 3) r.px(sparkles[i].x, sparkles[i].y, rgb(0xfff6d8));
}

void alchimie(const Room& r, double t, long long fl) {
  for (int i = 0; i < 3; ++i) {
    const double ph = frac(0.9 * t + 0.37 * i);
    const double x = 24 + 3 * i + 0.8 * std::sin(3 * t + i);
    r.pxf(x, 14 - 10 * ph, rgbf(0.55, 0.88, 0.48, 1 - ph));
  }
  const int h = 1 + imod(fl, 2);
  for (int i = 0; i < 3; ++i)
    r.rect(25 + 2 * i, 26 - h, 1, h, imod(fl + i, 2) == 1 ? Art::GOLD : c('o'));
}

void grenier(const Room& r, double t, long long) {
  for (int i = 0; i < 4; ++i) {
    const double ph = frac(0.25 * t + 0.29 * i);
    const double x = 16 + 4 * i + 2 * std::sin(1.3 * t + 2 * i);
    // The sine makes a mote invisible at both ends of its climb from y 24 to 6, so its jump back
    // down does not show.
    r.pxf(x, 24 - 18 * ph, rgbf(1, 0.95, 0.75, 0.7 * std::sin(PI * ph)));
  }
}

void comptoir(const Room& r, double t, long long) {
  const int gl = imod(ifloor(2 * t), 6);
  // Slots 2 to 5 draw nothing, so the glint shows for one second in three.
  if (gl > 1) return;
  const Pt p = gl == 0 ? Pt{24, 15} : Pt{30, 13};
  r.px(p.x, p.y, Color::white());
  r.rect(p.x - 1, p.y, 3, 1, Color::white().with_alpha(0.4f));
}

void caserne(const Room& r, double t, long long) {
  const int sp = imod(ifloor(3 * t), 8);
  if (sp < 4) r.px(26 + 3 * sp, 3, Color::white());
  if (imod(ifloor(1.5 * t), 5) == 0) r.px(18, 7, Color::white());
}

void archers(const Room& r, double t, long long) {
  const double cl = wrap(4 * t, 34);
  for (int wx : {8, 16, 24}) {
    // One band sweeps past all windows, and lx is its place within this one. At cl = 9 only the
    // window at 16 is lit, on column 17; from 19 to 34 none is, which makes the pause.
    const double lx = cl - (wx - 8);
    if (lx >= 0 && lx < 3) r.px(wx + std::floor(lx), 7, r.art.GLASS[2].with_alpha(0.7f));
  }
  const double ph = frac(0.45 * t);
  if (ph < 0.6) {
    // The shaft rattles by one pixel for about a quarter of a second, then holds still until it
    // disappears at phase 0.6.
    const int vib = ph < 0.12 && imod(ifloor(30 * t), 2) == 0 ? 1 : 0;
    r.rect(30, 9 + vib, 4, 1, c('B'));
    r.rect(29, 8 + vib, 1, 3, c('w'));
  }
}

void rempart(const Room& r, double t, long long) {
  const double ph = wrap(0.35 * t, 3);
  // min keeps the index on the last slit if rounding brings ph to 3. The x of 9, 19 or 29 matches
  // the slits painted by rampart() in room_interiors.cpp, so both must move together.
  const int slit = std::min(2, static_cast<int>(ph));
  const int x = 9 + 10 * slit;
  if (frac(ph) < 0.35) {
    r.rect(x, 11, 2, 2, rgb(0x6c7090));
    r.px(x, 11, rgb(0xe8ecf4));
  }
}

void catapulte(const Room& r, double t, long long) {
  for (int i = 0; i < 2; ++i) {
    const double n = wrap(t * (3 + i) + 7 * i, 14);
    // The width shrinks near the end so that a streak stays left of x 37: n = 12.5 starts at 35
    // and is 1.5 wide.
    r.rect(23 + std::floor(n), 5 + 4 * i, std::min(3.0, 14 - n), 1,
           r.art.GLASS[2].with_alpha(0.55f));
  }
}

void garde(const Room& r, double t, long long) {
  // Rounds to -1, 0 or 1. The lowest pixel moves twice as far as the square above it, as on a
  // pendulum.
  const int sw = static_cast<int>(std::round(1.2 * std::sin(2.2 * t)));
  r.rect(20 + sw, 4, 3, 3, c('Y'));
  r.px(20 + sw, 4, Art::GOLD);
  r.px(21 + 2 * sw, 7, c('k'));
}

void ecurie(const Room& r, double t, long long) {
  const Color coat = rgb(0x8a5a32);
  if (imod(ifloor(2 * t), 7) == 0) r.px(10, 10, coat);
  if (imod(ifloor(4 * t), 2) == 0) {
    r.rect(6, 13, 3, 1, coat);
    r.rect(6, 14, 2, 1, c('k'));
  }
  if (imod(ifloor(1.3 * t), 4) == 0) r.px(12, 6, rgb(0x4a2e1a));
}

void chancellerie(const Room& r, double t, long long fl) {
  r.flame(33, 9, imod(fl, 6));
  const double q = std::floor(21 + wrap(3 * t, 4));
  r.rect(q, 13, 1, 2, c('w'));
  r.px(q, 15, c('k'));
}

void taverne(const Room& r, double, long long fl) {
  r.rect(26, 6, 3, 3, c('k'));
  r.px(27, 7, imod(fl, 3) == 0 ? c('o') : Art::GOLD);
  r.rect(25, 9, 5, 1, rgbf(1, 0.8, 0.4, 0.25));
}

void banque(const Room& r, double t, long long fl) {
  // Divided as a double and floored, since integer division would round a negative step towards
  // zero. Slots last three steps, and 3 to 5 stay dark.
  const int gp = imod(ifloor(static_cast<double>(fl) / 3), 6);
  if (gp < 3) r.px(5 + 4 * gp + imod(fl, 2), 14 + gp % 2, rgb(0xfff6d8));
  r.px(31, 18, imod(ifloor(1.5 * t), 3) == 0 ? rgb(0xfff6d8) : Art::GOLD);
  const int tilt = std::sin(1.2 * t) > 0.6 ? 1 : 0;
  r.rect(13, 11 + tilt, 4, 1, Art::GOLD);
}

void baliste(const Room& r, double t, long long fl) {
  const double b = frac(0.4 * t);
  if (b < 0.6) {
    // b / 0.6 stretches the visible part to 0 to 1: at b = 0.3 the shaft starts at 18 and its tip
    // is at 23.
    const double x = 10 + std::floor(b / 0.6 * 16);
    r.rect(x, 13, 5, 1, c('b'));
    r.px(x + 5, 13, c('l'));
  }
  r.px(3 + 2 * imod(ifloor(static_cast<double>(fl) / 4), 2), 5, Color::white());
}

void bombarde(const Room& r, double t, long long fl) {
  for (int i = 0; i < 3; ++i) {
    // Dividing by 3.0 spaces the puffs a third of a cycle apart; integer division would give all
    // three the same phase.
    const double ph = frac(0.6 * t + i / 3.0);
    const double x = std::floor(30 + 3 * ph + std::sin(2 * t + i)), y = std::floor(17 - 9 * ph);
    r.rect(x, y, ph < 0.5 ? 2 : 1, 1, rgbf(0.75, 0.73, 0.8, 0.5 * (1 - ph)));
  }
  const int f3 = imod(fl, 3);
  if (f3 != 0) r.px(4, 16 - imod(fl, 2), f3 == 1 ? c('o') : Color::white());
}

void fauconnerie(const Room& r, double t, long long fl) {
  const Pt perches[2] = {{8, 12}, {26, 10}};
  for (int k = 0; k < 2; ++k) {
    if (imod(ifloor(0.8 * t + 1.3 * k), 4) != 0 || imod(fl, 2) != 0) continue;
    const Pt p = perches[k];
    for (int sx : {-2, 4}) {
      r.rect(p.x + sx, p.y + 1, 1, 3, rgb(0x8a6a4a));
      r.rect(sx < 0 ? p.x - 3 : p.x + 5, p.y, 1, 2, rgb(0x6a4a2a));
    }
  }
  const double fp = frac(0.25 * t);
  r.pxf(22 + 2 * std::sin(3 * t), 8 + 17 * fp, rgb(0xc8b48a));
  const double mp = frac(0.3 * t);
  // The resting place, kept for the second half of the cycle. In the first half the object flies
  // here from 34, 4, and the sine lifts its path: q = 0.5 gives 25, 7.
  double bx = 17, by = 16;
  if (mp < 0.5) {
    const double q = mp / 0.5;
    bx = std::floor(34 - 17 * q);
    by = std::floor(4 + 12 * q - 3 * std::sin(PI * q));
  }
  r.rect(bx, by, 3, 1, c('w'));
  r.px(bx + 1, by, c('r'));
}

void prison(const Room& r, double t, long long fl) {
  // abs folds the sweep into a walk there and back, ten seconds a round, between x 33 and 22. At t
  // = 2.5 the offset 5.5 is floored, so x is 27.
  const double x = 22 + std::floor(std::abs(wrap(2 * t, 20) - 10) * 1.1);
  r.rect(x, 16, 3, 9, rgb(0x2a2a36));
  r.rect(x, 13, 3, 3, rgb(0x34343f));
  // The bars come after the figure so that it passes behind them.
  for (int bx = 19; bx <= 34; bx += 3) r.rect(bx, 6, 1, 20, c('l'));
  if (imod(fl, 10) == 0) r.px(10, 21, Color::white());
}

void donjon(const Room& r, double t, long long fl) {
  for (int x = 0; x <= 8; ++x) {
    const int w = std::sin(4 * t + 0.9 * x) > 0.3 ? 1 : 0;
    r.rect(26 + x, 24, 1, 1 + w, Color::black().with_alpha(0.3f));
  }
  r.px(8 + 3 * imod(ifloor(static_cast<double>(fl) / 3), 3), 14, Color::white());
}

void bibliotheque(const Room& r, double t, long long fl) {
  r.flame(33, 8, imod(fl, 6));
  const double pg = frac(0.3 * t);
  if (pg < 0.25) {
    const double k = pg / 0.25;
    r.rect(std::floor(31 + 8 * (k - 0.5)), std::floor(13 - 2 * std::sin(PI * k)), 2, 1,
           rgb(0xf6eed8));
  }
  for (int i = 0; i < 2; ++i) {
    const double dp = frac(0.15 * t + 0.5 * i);
    r.pxf(8 + 9 * i + 2 * std::sin(t + i), 24 - 18 * dp, rgbf(1, 0.95, 0.8, 0.35));
  }
}

void atelier(const Room& r, double t, long long) {
  for (int k = 0; k < 2; ++k) {
    const double a = 1.2 * t + k * PI;
    r.pxf(31 + 4 * std::cos(a), 18 + 4 * std::sin(a), rgb(0xc8a878));
  }
  const double ch = frac(0.9 * t);
  if (ch < 0.4) {
    const double k = ch / 0.4;
    r.pxf(12 + 6 * k, 15 - 5 * k + 6 * k * k, rgb(0xe8c890));
  }
}

void arene(const Room& r, double t, long long fl) {
  // Everything here, dust included, shows for about a quarter of a second in every two.
  if (frac(0.5 * t) >= 0.12) return;
  r.rect(19, 5, 3, 4, rgb(0xc8b48a));
  r.px(21, 7, c('k'));
  for (int i = 0; i < 3; ++i) r.px(14 + 4 * i, 25 - imod(fl + i, 3), rgb(0xc8a878));
}

void cathedrale(const Room& r, double t, long long fl) {
  const double la = 0.12 + 0.06 * std::sin(1.4 * t);
  for (int k = 0; k < 3; ++k) r.rect(17 + 2 * k, 16 + k, 1, 4 - k, rgbf(1, 0.92, 0.6, la));
  r.rect(14, 17, 12, 3, rgbf(0.7, 0.75, 1, 0.6 * la));
  const int xs[4] = {6, 9, 31, 34};
  for (int i = 0; i < 4; ++i) r.flame(xs[i], 18, imod(fl + i, 6));
}

void pontlevis(const Room& r, double t, long long fl) {
  // Six links share a cycle of five, so the first and last light together. The lit k falls as the
  // step rises, so the glint climbs.
  for (int k = 0; k <= 5; ++k)
    if (imod(fl + k, 5) == 0) {
      r.px(6 - k / 3, 6 + 2 * k, rgb(0xc8cadc));
      r.px(33 + k / 3, 6 + 2 * k, rgb(0xc8cadc));
    }
  for (int cx : {4, 35})
    r.pxf(cx + 1.6 * std::cos(2 * t), 24 + 1.6 * std::sin(2 * t), rgb(0xc8a878));
}

void mine(const Room& r, double t, long long fl) {
  r.rect(22, 7, 1, 2, imod(fl, 3) == 0 ? c('o') : Art::GOLD);
  r.rect(20, 6, 5, 5, rgbf(1, 0.8, 0.4, imod(fl, 2) == 0 ? 0.12 : 0.18));
  const double rr = frac(0.45 * t);
  if (rr < 0.3) r.px(10, 9 + std::floor(rr / 0.3 * 16), c('b'));
}

void fetes(const Room& r, double t, long long fl) {
  const int xs[3] = {16, 19, 23};
  for (int i = 0; i < 3; ++i) r.flame(xs[i], 6, imod(fl + i, 6));
  for (int x = 3; x <= 35; x += 4)
    if (imod(ifloor(2 * t + 0.3 * x), 2) == 0) r.px(x, 5 + (x / 4) % 2, Art::GOLD);
  const int gx[4] = {9, 16, 23, 30};
  r.px(gx[imod(ifloor(static_cast<double>(fl) / 4), 4)], 16, rgb(0xfff6d8));
}

struct Anim {
  std::string_view kind;
  void (*draw)(const Room&, double, long long);
};

// The first row with a matching kind is used, so a painter without a row here is not reached.
constexpr Anim ANIMS[] = {
    {"trone", trone},
    {"chapelle", chapelle},
    {"forge", forge},
    {"mage", mage},
    {"alchimie", alchimie},
    {"grenier", grenier},
    {"comptoir", comptoir},
    {"caserne", caserne},
    {"archers", archers},
    {"rempart", rempart},
    {"catapulte", catapulte},
    {"garde", garde},
    {"ecurie", ecurie},
    {"chancellerie", chancellerie},
    {"taverne", taverne},
    {"banque", banque},
    {"baliste", baliste},
    {"bombarde", bombarde},
    {"fauconnerie", fauconnerie},
    {"prison", prison},
    {"donjon", donjon},
    {"bibliotheque", bibliotheque},
    {"atelier", atelier},
    {"arene", arene},
    {"cathedrale", cathedrale},
    {"pontlevis", pontlevis},
    {"mine", mine},
    {"fetes", fetes},
};

void room_card_on(const Art& art, DrawTarget& ci, std::string_view kind, Vec2 pos, double t,
                  int side) {
  // The order sets the depth. A kind that CardDB does not find still gets its picture and
  // animation, but no resident.
  ci.draw_texture(art.room_tex(kind, side), pos);
  art.room_anim(ci, kind, t, pos);
  const auto room = CardDB::find_room(kind);
  if (!room) return;
  const std::string_view person = CardDB::room_def(*room).person;
  if (person.empty()) return;
  const float fx = kind == "trone" ? 12.0f : 20.0f;
  art.draw_person(ci, person, pos + Vec2(fx, static_cast<float>(Art::FLOOR)), t, 1, false, side, 1,
                  0);
}

}  // namespace

// The shape repeats every six steps: the height alternates and a spark comes every third step. The
// foot stays at p.y: f = 3 gives a body from p.y - 2 to p.y and a spark at p.y - 4.
void Art::_flame(RectPen& ci, Vec2 p, int f) {
  f = f < 0 ? imod(f, 6) : f;
  const int h = 2 + f % 2;
  ci.fill(Rect2(p.x, p.y - static_cast<float>(h - 1), 1, static_cast<float>(h)), pal('o'));
  ci.fill(Rect2(p.x, p.y, 1, 1), GOLD);
  if (f % 3 == 0) ci.fill(Rect2(p.x, p.y - static_cast<float>(h + 1), 1, 1), pal('r'));
}

void Art::room_anim(RectPen& ci, std::string_view kind, double t, Vec2 ox) const {
  // NaN or infinity has no integer step to be cast to, so it becomes time zero.
  if (!std::isfinite(t)) t = 0;
  const long long fl = ifloor(t * 8);
  const Room room{ci, ox, *this};
  for (const Anim& a : ANIMS)
    if (a.kind == kind) {
      a.draw(room, t, fl);
      return;
    }
}

void Art::room_anim(DrawTarget& ci, std::string_view kind, double t, Vec2 ox) const {
  TargetPen pen(ci);
  // TargetPen is a RectPen, so this calls the other overload and not itself.
  room_anim(pen, kind, t, ox);
}

void Art::draw_room_card(DrawTarget& ci, std::string_view kind, Vec2 pos, double t,
                         int side) const {
  room_card_on(*this, ci, kind, pos, t, side);
}

}  // namespace vorlanes
